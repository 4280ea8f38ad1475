// The built game as a process: exit statuses, a script's verdict, and the save it leaves.
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include <sys/stat.h>

#include <glm/vec2.hpp>

#include "engine/prefs/prefs.h"
#include "support/temp_folder.h"

namespace {

// The status is the exit status, or -1 when there was none to read or the binary is not known.
struct GameRun {
    int status;
    std::string output;
};

GameRun runGameAt(const std::string& binary, const std::string& arguments) {
    const std::string command = binary + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    std::array<char, 4096> buffer;
    while (std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
        output.append(buffer.data(), n);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

std::string gameBinary() {
    const char* binary = std::getenv("QUIBBO_BINARY");
    return binary ? binary : "false";
}

GameRun runGame(const std::string& arguments) {
    const char* binary = std::getenv("QUIBBO_BINARY");
    if (!binary) return {-1, "QUIBBO_BINARY is not set"};
    return runGameAt(binary, arguments);
}

// The members are set up in order, so folder must stay ahead of dir, which is taken from it. Each
// test gets its own folder and with it a fresh save.
struct ProcessTest : ::testing::Test {
    qb::test::TempFolder folder{"quibbo-process"};
    std::filesystem::path dir = folder.path();
    void SetUp() override {
        if (!std::getenv("QUIBBO_BINARY")) GTEST_SKIP() << "run through ctest";
    }
    std::string write(const std::string& name, const std::string& text) {
        // The temporary stream is closed at the end of the statement, so the text is on disk
        // before a game is started on it.
        std::ofstream(dir / name) << text;
        return (dir / name).string();
    }
};

// Walks through the three statuses: 0 for a run or script that went well, 1 for a script that
// failed, 2 for settings or arguments that cannot be used.
TEST_F(ProcessTest, ScriptVerdictsAndExitStatuses) {
    const std::string data = "--data-dir " + (dir / "data").string();
    const std::string good = write("good.txt", "set pref Coins int 50\nexpect pref Coins 50\n");
    const std::string bad = write("bad.txt", "wait 0.5\nexpect scene Start\n");
    const std::string settings = write("bad.json", "{ oops");

    GameRun r = runGame("--headless --quit-after 0 " + data);
    EXPECT_EQ(r.status, 0) << r.output;
    r = runGame("--script " + good + " " + data);
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.output.find("script passed"), std::string::npos) << r.output;
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "prefs.sqlite3"));
    r = runGame("--script " + bad + " " + data);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.output.find("script: line 2: expected scene 'Start', found 'Splash'"),
              std::string::npos)
        << r.output;
    r = runGame("--settings " + settings + " --headless --quit-after 0 " + data);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.output.find("is malformed"), std::string::npos) << r.output;
    EXPECT_EQ(runGame("--no-such-flag").status, 2);
}

// A desktop's two questions of any program, answered on stdout without starting the game.
TEST_F(ProcessTest, VersionAndHelpAnswerAndStop) {
    GameRun r = runGame("--version");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.output.rfind("Quibbo 0.", 0), 0u) << r.output;
    EXPECT_EQ(r.output.find('\n'), r.output.size() - 1) << "one line: " << r.output;
    r = runGame("--help");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.output.rfind("usage: quibbo", 0), 0u) << r.output;
    EXPECT_NE(r.output.find("--version"), std::string::npos) << r.output;
}

// The data folder is a file, lies below a file or has no name; the script is a folder; a picture
// is asked of a run without a window. All five must stop with status 2.
TEST_F(ProcessTest, ARunThatCannotDoItsJobStopsBeforeTheGameWithOneLine) {
    const std::string file = write("a-file", "not a folder");
    const struct {
        std::string arguments;
        std::string says;
    } cases[] = {
        {"--data-dir " + file, "cannot use the data folder '" + file + "': "},
        {"--data-dir " + file + "/below", "cannot use the data folder '" + file + "/below': "},
        {"--data-dir ''", "--data-dir takes a folder, not ''"},
        {"--script " + dir.string() + " --data-dir " + (dir / "data").string(), "is a folder"},
        {"--headless --screenshot " + (dir / "a.png").string(), "--screenshot needs a window"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        // Quitting at once keeps a case that is wrongly accepted from running on and hanging the
        // test.
        const GameRun r = runGame(c.arguments + " --quit-after 0");
        EXPECT_EQ(r.status, 2) << r.output;
        // One line, first; a mistake in the arguments is followed by the usage.
        EXPECT_EQ(r.output.rfind("quibbo: ", 0), 0u) << r.output;
        // Cuts the output at its first line break, so a reason that appears further down does not
        // count.
        EXPECT_NE(r.output.substr(0, r.output.find('\n')).find(c.says), std::string::npos)
            << r.output;
    }
}

// The start opens the store for writing: a folder where a file can be made but the save
// cannot be written (here every write fails, as on a full disk) stops the game at once.
TEST_F(ProcessTest, AFolderWhoseSaveCannotBeWrittenStopsTheStart) {
    const std::string fresh = (dir / "fresh").string();
    const GameRun r = runGameAt("trap '' XFSZ; ulimit -f 0; " + gameBinary(),
                                "--headless --quit-after 0 --data-dir " + fresh);
    EXPECT_EQ(r.status, 2) << r.output;
    // After the store's own error line, which says what failed.
    EXPECT_NE(r.output.find("\nquibbo: cannot use the data folder '" + fresh +
                            "': the save cannot be written there ("),
              std::string::npos)
        << r.output;
}

}  // namespace

namespace {

// The game's data (levels, font) is found beside the executable, as the build and an install
// lay it out; a copy of the game without it stops with one line.
TEST_F(ProcessTest, TheGameFindsItsDataBesideItselfOrSaysWhereItLooked) {
    const std::filesystem::path built = std::getenv("QUIBBO_BINARY");
    std::filesystem::create_directories(dir / "bin");
    const std::filesystem::path copy = dir / "bin" / "quibbo";
    std::filesystem::copy_file(built, copy);
    const std::string script =
        write("level.txt", "wait 1.6\nexpect scene Levels1-10\nexpect active Level1\n");
    const std::string args =
        "--level 1 --script " + script + " --data-dir " + (dir / "data").string();
    GameRun r = runGameAt(copy.string(), args);
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_EQ(r.output, "quibbo: cannot find the game's data (levels/) in " +
                            (dir / "share" / "quibbo").string() + " or " +
                            (dir / "bin" / "share" / "quibbo").string() + "\n");

    std::filesystem::copy(built.parent_path() / "share", dir / "share",
                          std::filesystem::copy_options::recursive);
    r = runGameAt(copy.string(), args);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("script passed"), std::string::npos) << r.output;
}

// Going back from the start scene asks first; the keys answer, and Quit ends the run the normal
// way (a script that went on would fail at its last line).
TEST_F(ProcessTest, GoingBackFromTheStartSceneAsksAndQuitQuits) {
    const std::string script = write("quit.txt",
                                     "wait 1\nkey escape\nwait 0.2\nexpect active QuitPanel\n"
                                     "key right\nexpect selected StayButton\nkey right\n"
                                     "expect selected QuitGameButton\nkey return\nwait 2\n"
                                     "expect scene Nowhere\n");
    const GameRun r =
        runGame("--scene Start --script " + script + " --data-dir " + (dir / "data").string());
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.output.find("script:"), std::string::npos) << r.output;
}

// The size of a PNG picture, from its header.
glm::ivec2 pictureSize(const std::filesystem::path& png) {
    std::ifstream in(png, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    const auto word = [&](int at) {
        return int(header[at]) << 24 | int(header[at + 1]) << 16 | int(header[at + 2]) << 8 |
               int(header[at + 3]);
    };
    return {word(16), word(20)};
}

// A window opens as it was left: the next run without --window has the last one's size.
TEST_F(ProcessTest, TheWindowOpensAtTheSizeItWasLeft) {
    const std::string data = " --data-dir " + (dir / "data").string();
    const std::string shot = (dir / "shot.png").string();
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);  // Mesa's leftovers, as above
    GameRun r = runGame("--scene Start --window 300x620 --quit-after 0.3" + data);
    if (r.output.find("no display") != std::string::npos)
        GTEST_SKIP() << "no window here: " << r.output;
    ASSERT_EQ(r.status, 0) << r.output;
    ASSERT_TRUE(std::filesystem::exists(dir / "data" / "window.json"));
    r = runGame("--scene Start --screenshot " + shot + " --screenshot-at 0.3" + data);
    unsetenv("ASAN_OPTIONS");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(pictureSize(shot), glm::ivec2(300, 620));
}

// A machine without sound says so in one line: neither ALSA nor OpenAL print their own search
// for a device (eight "ALSA lib" lines at every start where there is no card).
TEST_F(ProcessTest, AWindowWithoutASoundDeviceSaysSoInOneCalmLine) {
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);  // Mesa's leftovers, as below
    // The real device search, not the tests' silent OpenAL driver.
    const GameRun r = runGameAt(
        std::string("env -u ALSOFT_DRIVERS ") + std::getenv("QUIBBO_BINARY"),
        "--scene Start --window 270x555 --quit-after 0.5 --data-dir " + (dir / "data").string());
    unsetenv("ASAN_OPTIONS");
    if (r.output.find("no display") != std::string::npos)
        GTEST_SKIP() << "no window here: " << r.output;
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.output.find("ALSA lib"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("AL lib"), std::string::npos) << r.output;
}

// Each run leaves its log in the data folder, lines with their times, the last few kept.
TEST_F(ProcessTest, TheLastFewRunsLeaveTheirLogsInTheDataFolder) {
    const std::string args = "--headless --quit-after 0 --data-dir " + (dir / "data").string();
    for (int run = 0; run < 7; ++run) ASSERT_EQ(runGame(args).status, 0);
    std::vector<std::filesystem::path> logs;
    for (const auto& entry : std::filesystem::directory_iterator(dir / "data" / "logs"))
        logs.push_back(entry.path());
    ASSERT_EQ(logs.size(), 5u);
    std::ifstream in(logs.front());
    std::string first;
    std::getline(in, first);
    // "2027-01-04 07:21:48.123 [info] Quibbo 0.9.0 (...)"
    ASSERT_GT(first.size(), 24u) << first;
    EXPECT_EQ(first.substr(4, 1) + first.substr(7, 1) + first.substr(13, 1) + first.substr(19, 1),
              "--:.")
        << first;
    EXPECT_EQ(first.substr(23).rfind(" [info] Quibbo 0.", 0), 0u) << first;
}

// A designer's own file, in no folder the game knows, played in the real level scene.
TEST_F(ProcessTest, ALevelFileOfOnesOwnPlaysInTheRealScene) {
    const std::string level = write("mine.level",
                                    "scene: Levels1-10\n"
                                    "level: 4\ntitle: Mine\ntable:\n"
                                    "...........\n...........\n...........\n....=C=....\n"
                                    "....=*=....\n....=*=....\n....=H=....\n...........\n"
                                    "...........\n...........\n...........\n"
                                    "solution: up up up\n");
    const std::string script = write("play.txt",
                                     "wait 1.6\nexpect scene Levels1-10\nexpect active Level4\n"
                                     "expect text LevelTitle Level 4: Mine\n"
                                     "swipe up\nwait 0.4\nswipe up\nwait 0.4\nswipe up\n"
                                     "wait 1.5\nexpect active WinPanel\n"
                                     "expect pref Level4CollectedStars 2\n");
    const std::string data = " --data-dir " + (dir / "data").string();
    GameRun r = runGame("--level-file " + level + " --script " + script + data);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("script passed"), std::string::npos) << r.output;

    r = runGame("--headless --level-file " + level + " --level 7 --quit-after 0" + data);
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_NE(r.output.find("quibbo: " + level + ": holds levels 4, not level 7"),
              std::string::npos)
        << r.output;
    r = runGame("--headless --level-file " + (dir / "none.level").string() + " --quit-after 0" +
                data);
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_NE(r.output.find("cannot read the level file"), std::string::npos) << r.output;
}

// The window module is looked for beside the executable: a copy of the game alone in a folder
// (with its data) has none, says so in one line and plays headless.
TEST_F(ProcessTest, WithoutItsWindowModuleTheGameSaysSoInOneLineAndRunsHeadless) {
    const std::filesystem::path built = std::getenv("QUIBBO_BINARY");
    const std::filesystem::path alone = dir / "quibbo";
    std::filesystem::copy_file(built, alone);
    std::filesystem::copy(built.parent_path() / "share", dir / "share",
                          std::filesystem::copy_options::recursive);
    const GameRun r = runGameAt(
        alone.string(), "--scene Start --quit-after 0.2 --data-dir " + (dir / "data").string());
    EXPECT_EQ(r.status, 0) << r.output;
    const std::string module = (dir / "libquibbo_window.so").string();
    const std::size_t start = r.output.find("quibbo: cannot load " + module + ": ");
    ASSERT_NE(start, std::string::npos) << r.output;
    const std::size_t end = r.output.find('\n', start);
    EXPECT_TRUE(r.output.substr(start, end - start).ends_with("; running headless")) << r.output;
    EXPECT_EQ(r.output.find("libquibbo_window.so", end), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("First frame shown"), std::string::npos) << r.output;
}

TEST_F(ProcessTest, APoliteKillOrAHangUpQuitsTheNormalWayAndKeepsUnsavedWrites) {
    // The start scene writes its first-run defaults without saving them at once; a signal a
    // moment later (two seconds: time enough to start even on a busy machine) must still find
    // them flushed. A closed terminal hangs up on the game: that is a quit too.
    for (const char* signal : {"TERM", "HUP"}) {
        SCOPED_TRACE(signal);
        const std::filesystem::path data = dir / signal;
        const GameRun r = runGame("--headless --scene Start --data-dir " + data.string() +
                                  " & game=$!; sleep 2; kill -" + signal + " $game; wait $game");
        EXPECT_EQ(r.status, 0) << r.output;
        auto store = qb::Prefs::open(data);
        EXPECT_EQ(store->getInt("Coins", -1), 50);
        EXPECT_EQ(store->getInt("Current_Level_Number", -1), 1);
    }
}

// One game per data folder: a second copy would save over the first one's progress. The lock
// goes with the process, so a killed game leaves none behind.
TEST_F(ProcessTest, ASecondGameOnAFolderInUseSaysSoAndAKilledOneLeavesItFree) {
    const std::string data = "--data-dir " + (dir / "data").string();
    const std::filesystem::path out = dir / "second.txt";
    const GameRun r =
        runGame("--headless --scene Start " + data + " & game=$!; sleep 2; " + gameBinary() +
                " --headless --quit-after 0 " + data + " > " + out.string() +
                " 2>&1; echo status $? >> " + out.string() + "; kill -KILL $game; wait $game; " +
                gameBinary() + " --headless --quit-after 0 " + data);
    EXPECT_EQ(r.status, 0) << r.output;
    std::ifstream in(out);
    const std::string second{std::istreambuf_iterator<char>(in), {}};
    EXPECT_TRUE(second.starts_with("quibbo: the data folder '" + (dir / "data").string() +
                                   "' is in use by another copy of the game"))
        << second;
    EXPECT_EQ(std::count(second.begin(), second.end(), '\n'), 2) << "one line, then the status";
    EXPECT_TRUE(second.ends_with("status 2\n")) << second;
}

// Plays `script` with `arguments` and reads the game's output as it comes: at the line `mark`
// the shell runs `then` ($game is the game), and a game still running 20 s later is ended.
GameRun playUntilMark(const std::filesystem::path& dir, const std::string& arguments,
                      const std::string& script, const std::string& mark, const std::string& then) {
    const std::filesystem::path lines = dir / ("lines-" + mark);
    std::filesystem::remove(lines);
    if (mkfifo(lines.c_str(), 0600) != 0) return {-1, "cannot make the fifo " + lines.string()};
    return runGame(
        arguments + " --script " + script + " > " + lines.string() +
        " 2>&1 & game=$!; while IFS= read -r line; do echo \"$line\"; if [ \"$line\" = " + mark +
        " ]; then " + then + "; (sleep 20; kill -KILL $game) >/dev/null 2>&1 & fi; done < " +
        lines.string() + "; wait $game");
}

// Ctrl-C, a polite kill and a hang-up alike end the run as a quit does: the interrupted script
// says so in its status and its line, and the store is flushed on the way out. The store holds
// the write made just before the signal back for half a second of the run's clock, which short
// frames stretch beyond the moment the signal comes.
TEST_F(ProcessTest, QuitSignalsEndTheRunTheNormalWayAndKeepAWriteNotYetFlushed) {
    const std::string script =
        write("write.txt", "wait 0.1\nset pref Marker int 7\nprint written\nwait 60\n");
    for (const char* signal : {"TERM", "INT", "HUP"}) {
        SCOPED_TRACE(signal);
        const std::filesystem::path data = dir / ("data-" + std::string(signal));
        const GameRun r =
            playUntilMark(dir, "--headless --level 1 --fixed-dt 0.0001 --data-dir " + data.string(),
                          script, "written", std::string("kill -") + signal + " $game");
        EXPECT_EQ(r.status, 1) << r.output;
        EXPECT_NE(r.output.find("script: interrupted before its end"), std::string::npos)
            << r.output;
        EXPECT_EQ(qb::Prefs::open(data)->getInt("Marker", -1), 7);
    }
}

// The window waits for events while it has no focus; a signal must still end it, promptly and
// with the save.
TEST_F(ProcessTest, AWindowInTheBackgroundQuitsOnAPoliteKill) {
    const std::string script = write(
        "away.txt", "wait 1\nset pref Marker int 7\nprint away\nbackground 600\nprint back\n");
    const std::filesystem::path data = dir / "data";
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);  // Mesa's leftovers, as below
    const GameRun r =
        playUntilMark(dir, "--window 540x1110 --scene Start --data-dir " + data.string(), script,
                      "away", "sleep 1; kill -TERM $game");
    unsetenv("ASAN_OPTIONS");
    if (r.output.find("running headless") != std::string::npos)
        GTEST_SKIP() << "no window here: " << r.output;
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find("script: interrupted before its end"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("\nback\n"), std::string::npos) << r.output;
    EXPECT_EQ(qb::Prefs::open(data)->getInt("Marker", -1), 7);
}

// The window's own focus events, through the engine, pause a level: the player comes back to
// the pause panel, which stays until Resume.
TEST_F(ProcessTest, AWindowThatLosesItsFocusMidLevelComesBackToThePausePanel) {
    const std::string script =
        write("focus.txt",
              "wait 1.6\nbackground 0.3\nexpect active PausePanel\nexpect inactive ScorePanel\n"
              "wait 1\nexpect active PausePanel\npress ResumeButton\nwait 0.5\n"
              "expect inactive PausePanel\nexpect active ScorePanel\n");
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);  // Mesa's leftovers, as below
    const GameRun r = runGame("--window 540x1110 --level 14 --script " + script + " --data-dir " +
                              (dir / "data").string());
    unsetenv("ASAN_OPTIONS");
    if (r.output.find("running headless") != std::string::npos)
        GTEST_SKIP() << "no window here: " << r.output;
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("script passed"), std::string::npos) << r.output;
}

TEST_F(ProcessTest, ARunThatEndsBeforeItsScreenshotSaysSoAndFails) {
    const std::string shot = (dir / "shot.png").string();
    // Mesa's GL driver leaves a few allocations behind as it unloads; they are not ours.
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    // The picture is due at 1000 s and the run ends after 0.2 s, so it can never be taken.
    const GameRun r = runGame("--screenshot " + shot + " --screenshot-at 1000 --quit-after 0.2 " +
                              "--data-dir " + (dir / "data").string());
    unsetenv("ASAN_OPTIONS");
    // On a machine without a display the run stops for another reason, and the test has nothing to
    // say.
    if (r.output.find("cannot take a screenshot") != std::string::npos)
        GTEST_SKIP() << "no window here: " << r.output;
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find("no screenshot taken"), std::string::npos) << r.output;
    EXPECT_FALSE(std::filesystem::exists(shot));
}

// A journey can take pictures as it goes; a headless run has none to take and says so.
TEST_F(ProcessTest, ScriptsTakeScreenshotsAlongTheWay) {
    const std::string a = (dir / "a.png").string(), b = (dir / "b.png").string();
    const std::string script =
        write("shots.txt", "wait 0.2\nscreenshot " + a + "\nwait 0.2\nscreenshot " + b + "\n");
    const std::string data = " --data-dir " + (dir / "data").string();
    GameRun r = runGame("--headless --script " + script + data);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.output.find("script: line 2: screenshot: a headless run has no picture"),
              std::string::npos)
        << r.output;
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);  // Mesa's leftovers, as above
    r = runGame("--window 300x400 --script " + script + data);
    unsetenv("ASAN_OPTIONS");
    if (r.output.find("running headless") != std::string::npos)
        GTEST_SKIP() << "no window here: " << r.output;
    EXPECT_EQ(r.status, 0) << r.output;
    // A size above zero is enough here; what the pictures show is not looked at. file_size throws
    // if the file is missing, which also fails the test.
    EXPECT_GT(std::filesystem::file_size(a), 0u);
    EXPECT_GT(std::filesystem::file_size(b), 0u);
}

TEST_F(ProcessTest, AWindowSaysOnceWhenItsFirstFrameIsShownAndARunWithoutOneNever) {
    const std::string data = "--data-dir " + (dir / "data").string();
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);  // Mesa's, as above
    GameRun r = runGame("--scene Start --quit-after 0.2 " + data);
    if (r.output.find("running headless") != std::string::npos)
        GTEST_SKIP() << "no window here: " << r.output;
    EXPECT_EQ(r.status, 0) << r.output;
    const std::size_t line = r.output.find("First frame shown after ");
    EXPECT_NE(line, std::string::npos) << r.output;
    // Searches on from just past the first hit, so a second message would be found.
    EXPECT_EQ(r.output.find("First frame shown", line + 1), std::string::npos) << r.output;
    // The sound device opens while the window does; a window that cannot open leaves a
    // headless, silent run.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    // Copied into a string because the pointer from getenv may no longer hold once setenv changes
    // the variable.
    const std::string kept = driver ? driver : "";
    // The child inherits this, finds no such video driver and has to carry on without a window.
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    r = runGame("--scene Start --quit-after 0.2 " + data);
    // Put back as it was, or removed if it was not set, so that later tests in this process see
    // the same environment.
    if (driver)
        setenv("SDL_VIDEODRIVER", kept.c_str(), 1);
    else
        unsetenv("SDL_VIDEODRIVER");
    unsetenv("ASAN_OPTIONS");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("running headless"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("First frame shown"), std::string::npos) << r.output;
}

TEST_F(ProcessTest, AWinSurvivesAKillRightAfterIt) {
    // Level 1: eight swipes up take the three stars and reach the cake; the win is recorded a
    // second later. The game is killed as soon as the script has seen it.
    std::string play = "wait 1.6\n";
    // The pause of 0.4 s lets a move finish before the next swipe.
    for (int i = 0; i < 8; ++i) play += "swipe up\nwait 0.4\n";
    // The dump prints the stars, which is what the shell waits for. The long wait after it keeps
    // the game running, so that the kill is what ends it.
    const std::string script =
        write("win.txt", play + "wait 1.2\nexpect active WinPanel\ndump prefs\nwait 60\n");
    const std::filesystem::path out = dir / "out.txt";
    // The game writes to a file that the shell searches every 0.05 s, up to 600 times or about 30
    // s, and then the game is killed. KILL cannot be caught, so nothing can be saved on the way
    // out: what the save holds was written before. The final cat hands the game's output back to
    // the test.
    const GameRun r = runGame(
        "--headless --level 1 --data-dir " + (dir / "data").string() + " --script " + script +
        " > " + out.string() + " 2>&1 & game=$!; for i in $(seq 600); do grep -q " +
        "Level1CollectedStars " + out.string() + " && break; sleep 0.05; done; kill -KILL $game; " +
        "wait $game; cat " + out.string());
    // Asserted first: if the win never showed up, the values in the save would say nothing about
    // the kill.
    ASSERT_NE(r.output.find("Level1CollectedStars int 3"), std::string::npos) << r.output;
    auto store = qb::Prefs::open(dir / "data");
    EXPECT_EQ(store->getInt("Level1CollectedStars", -1), 3);
    EXPECT_EQ(store->getInt("Score", -1), 29);
}

// A fresh player's first-run defaults hold whichever scene the run starts in: a rewarded ad
// watched on level 1 before any visit of the start scene adds its 10 to the 50 starting coins.
TEST_F(ProcessTest, ARunStartedOnALevelKeepsTheStartingCoins) {
    // The coins and the volume are checked before the first move, so they come from the start of
    // the run and not from the win.
    std::string play = "expect pref Coins 50\nexpect pref Volume-Level 0.5\nwait 1.6\n";
    for (int i = 0; i < 8; ++i) play += "swipe up\nwait 0.4\n";
    // Both counters must stand at 60, the 50 from the start plus the reward of 10. Had the
    // defaults been missing, they would show 10.
    play +=
        "wait 1.2\nexpect active WinPanel\npress ExtraCoinsButton\nwait 3.2\nad watch\n"
        "wait 0.3\nexpect pref Coins 60\nexpect pref TotalCoins 60\n";
    const GameRun r = runGame("--headless --level 1 --data-dir " + (dir / "data").string() +
                              " --script " + write("coins.txt", play));
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("script passed"), std::string::npos) << r.output;
}

}  // namespace

namespace {

// A folder that does not exist gives an empty list through the error code, so a run without a
// crash is no special case.
std::vector<std::filesystem::path> crashReports(const std::filesystem::path& data) {
    std::vector<std::filesystem::path> reports;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(data / "crashes", ec))
        if (entry.path().extension() == ".txt") reports.push_back(entry.path());
    return reports;
}

TEST_F(ProcessTest, ACrashLeavesAReadableReportThatTheNextStartMentionsOnce) {
    const std::string data = "--headless --data-dir " + (dir / "data").string();
    // A signal and an uncaught exception end the process by different routes, and both must leave
    // a report of the same form.
    for (const char* kind : {"signal", "exception"}) {
        // Clears the reports of the round before, so that the count of one below belongs to this
        // crash.
        std::filesystem::remove_all(dir / "data" / "crashes");
        const GameRun crashed = runGame(data + " --debug-crash " + kind);
        EXPECT_NE(crashed.status, 0) << kind;
        const auto reports = crashReports(dir / "data");
        ASSERT_EQ(reports.size(), 1u) << crashed.output;
        std::ifstream in(reports[0]);
        const std::string report{std::istreambuf_iterator<char>(in), {}};
        EXPECT_TRUE(report.starts_with("Quibbo crash report\nversion: 0.")) << report;
        // The first two digits of the year, enough to show that a real clock time was written.
        EXPECT_NE(report.find("\ntime: 20"), std::string::npos) << report;
        // The string is built so that == compares text; two char pointers would compare addresses.
        EXPECT_NE(report.find(kind == std::string("signal") ? "cause: signal 11 SIGSEGV"
                                                            : "cause: an uncaught exception: "),
                  std::string::npos)
            << report;
        // The start of the mangled name of qb::app::run. It appears when the binary carries its
        // symbols, and shows that the stack reaches back into the game's own code.
        EXPECT_NE(report.find("(_ZN2qb3app3run"), std::string::npos) << "no symbols:\n" << report;

        const std::string line = "Crash report from an earlier run: " + reports[0].string();
        // Two plain starts after the crash: the first names the report's path, the second must be
        // silent, so the first has to leave a mark that the report was announced.
        EXPECT_NE(runGame(data + " --quit-after 0").output.find(line), std::string::npos) << kind;
        EXPECT_EQ(runGame(data + " --quit-after 0").output.find("Crash report"), std::string::npos)
            << "announced twice";
    }
}

// A FIFO in the place of each file the game keeps and reads again (its cached sounds and icon
// atlas, the events file, the schedule, the crash reports' marker) would block its open for
// good, and a quit signal with it: each is found not to be a regular file instead.
TEST_F(ProcessTest, AFifoInThePlaceOfAKeptFileNeverHangsTheGame) {
    const std::string env = "XDG_CACHE_HOME=" + (dir / "cache").string() + " ";
    const std::string data = " --data-dir " + (dir / "data").string();
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);  // Mesa's leftovers, as above
    const GameRun first = runGameAt(env + gameBinary(), "--scene Start --quit-after 0.3" + data);
    ASSERT_EQ(first.status, 0) << first.output;
    const bool windowed = first.output.find("running headless") == std::string::npos;
    std::vector<std::filesystem::path> kept;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir / "cache"))
        if (entry.is_regular_file()) kept.push_back(entry.path());
    ASSERT_FALSE(kept.empty()) << "nothing cached";
    for (const char* name : {"analytics_events.jsonl", "notifications.json", "crashes/.announced"})
        kept.push_back(dir / "data" / name);
    for (const auto& file : kept) {
        std::filesystem::remove(file);
        ASSERT_EQ(mkfifo(file.c_str(), 0644), 0) << file;
    }
    const std::string bounded = env + "timeout 30 " + gameBinary();
    for (const char* run : {"--headless --quit-after 0.3", "--scene Start --quit-after 0.3",
                            "--list-notifications"}) {
        if (!windowed && std::string(run).starts_with("--scene")) continue;
        SCOPED_TRACE(run);
        const GameRun r = runGameAt(bounded, run + data);
        EXPECT_EQ(r.status, 0) << r.output;
    }
    unsetenv("ASAN_OPTIONS");
}

// On a full disk the report cannot be written: it is said so, no empty report is announced
// then, nor at the next start. The full disk is a small tmpfs on the crash folder, where the
// machine lets the test mount one.
TEST_F(ProcessTest, ACrashReportThatCouldNotBeWrittenIsNeverAnnounced) {
    const std::filesystem::path crashes = dir / "data" / "crashes";
    std::filesystem::create_directories(crashes);
    if (mount("tmpfs", crashes.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "no small disk to fill here: " << std::strerror(errno);
    {
        std::ofstream fill(crashes / "fill", std::ios::binary);
        const std::string block(4096, 'x');
        while (fill.write(block.data(), block.size()) && fill.flush()) {
        }
    }
    const std::string data = "--headless --data-dir " + (dir / "data").string();
    const GameRun crashed = runGame(data + " --debug-crash signal");
    EXPECT_NE(crashed.status, 0);
    EXPECT_NE(crashed.output.find("the crash report could not be written"), std::string::npos)
        << crashed.output;
    EXPECT_EQ(crashed.output.find("a report is in"), std::string::npos) << crashed.output;
    std::filesystem::remove(crashes / "fill");
    const GameRun next = runGame(data + " --quit-after 0");
    EXPECT_EQ(next.output.find("Crash report"), std::string::npos) << next.output;
    EXPECT_TRUE(crashReports(dir / "data").empty());
    umount2(crashes.c_str(), MNT_DETACH);
}

// Trials of the save taken from under a running game. The script stops in real time after
// "ready" while the test takes the folder away or fills its disk, then writes a coin count and
// quits: the count must be on disk afterwards, or the run must say it was not saved and exit 3.
struct TakenAwayRun {
    int status;
    std::string output;
};

class SaveTrialTest : public ProcessTest {
  protected:
    TakenAwayRun play(const std::filesystem::path& data, const std::string& takeAway) {
        const std::string script = write("trial.txt",
                                         "wait 1\nprint ready\nsleep 1.5\nset pref Coins int "
                                         "77\nwait 0.2\n");
        const std::filesystem::path out = dir / "trial-out.txt";
        std::filesystem::remove(out);
        const GameRun r = runGame("--headless --scene Start --data-dir " + data.string() +
                                  " --script " + script + " > " + out.string() +
                                  " 2>&1 & game=$!; for i in $(seq 400); do grep -q ready " +
                                  out.string() + " && break; sleep 0.025; done; " + takeAway +
                                  "; wait $game; echo " + "status $?; cat " + out.string());
        const std::size_t at = r.output.find("status ");
        return {at == std::string::npos ? -1 : std::atoi(r.output.c_str() + at + 7), r.output};
    }
    // Nothing lost, or the loss said: the count on disk, or exit 3 with a line that names it.
    void expectKeptOrTold(const TakenAwayRun& run, const std::filesystem::path& data,
                          const std::string& trouble) {
        if (run.status == 0) {
            EXPECT_EQ(qb::Prefs::open(data)->getInt("Coins"), 77) << run.output;
        } else {
            EXPECT_EQ(run.status, 3) << run.output;
            EXPECT_NE(run.output.find("quibbo: your progress was not saved (" + trouble + "): "),
                      std::string::npos)
                << run.output;
            EXPECT_NE(run.output.find("Coins"), std::string::npos) << run.output;
        }
    }
};

TEST_F(SaveTrialTest, TheDataFolderTakenAwayMidRunLosesNothingOrSaysSo) {
    const std::filesystem::path data = dir / "data";
    TakenAwayRun run = play(data, "rm -rf " + data.string());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("is no longer the store's file"), std::string::npos) << run.output;
    expectKeptOrTold(run, data, "");

    std::filesystem::remove_all(data);
    run = play(data, "rm -rf " + data.string() + "; echo a file > " + data.string());
    EXPECT_EQ(run.status, 3) << run.output;
    expectKeptOrTold(run, data, "the save file cannot be written");
    std::filesystem::remove(data);
}

// A small disk, filled: at the start the game stops with one line; mid-run it keeps the count
// or says it could not. Where no disk can be mounted, the start's case is the one above with
// every write made to fail.
TEST_F(SaveTrialTest, AFullDiskAtTheStartOrMidRunLosesNothingSilently) {
    const std::filesystem::path disk = dir / "disk";
    std::filesystem::create_directories(disk);
    if (mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=512k") != 0)
        GTEST_SKIP() << "no small disk to fill here: " << std::strerror(errno);
    const std::filesystem::path data = disk / "data";
    const std::string fill =
        "dd if=/dev/zero of=" + (disk / "fill").string() + " bs=4k 2>/dev/null; sync";
    ASSERT_GE(std::system(fill.c_str()), 0);
    const GameRun start = runGame("--headless --quit-after 0 --data-dir " + data.string());
    EXPECT_EQ(start.status, 2) << start.output;
    EXPECT_NE(start.output.find("the save cannot be written there (the disk is full)"),
              std::string::npos)
        << start.output;

    std::filesystem::remove(disk / "fill");
    const TakenAwayRun run = play(data, fill);
    std::filesystem::remove(disk / "fill");
    expectKeptOrTold(run, data, "the disk is full");
    umount2(disk.c_str(), MNT_DETACH);
}

TEST_F(ProcessTest, SeveralStartsLeaveOneReminderInTheSchedule) {
    const std::string data = "--data-dir " + (dir / "data").string();
    // The three starts share one data folder, so a reminder added without replacing the earlier
    // one would be counted as 2 or 3.
    for (int start = 0; start < 3; ++start)
        ASSERT_EQ(runGame("--headless --quit-after 0.2 " + data).status, 0);
    // Listing is a run of its own on the same folder, so it shows what was saved and not what a
    // running game remembers.
    const GameRun listed = runGame("--list-notifications " + data);
    EXPECT_EQ(listed.status, 0);
    // The text stops at "next " because the time that follows depends on when the test runs; the
    // repeat after it is checked separately.
    EXPECT_NE(listed.output.find("channel 0 \"Lets Play\": Lets Play again (importance 3)\n"
                                 "1 notification\n#1 on channel 0, scheduled: next "),
              std::string::npos)
        << listed.output;
    EXPECT_NE(listed.output.find(", every 1 day\n"), std::string::npos) << listed.output;
}

}  // namespace

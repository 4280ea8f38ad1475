// The monkey: a seeded random player over every scene, headless. It taps, swipes, presses the
// buttons on screen, presses keys, changes scenes, pauses and resumes levels, and sends the
// game to the background and back, while it checks after every frame that the save keeps its
// invariants and that no error line reaches the log.
//   monkey [--seed N] [--seconds S] [--data-dir DIR]
// Runs for S seconds of wall time (default 60) and exits 1 at the first broken invariant,
// printing the seed, the step and the last actions, so the run can be replayed.
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <deque>
#include <filesystem>
#include <iostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs_system.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_script.h"
#include "engine_setup.h"
#include "first_scene.h"
#include "game/scenes/scenes.h"
#include "game/scenes/start_level.h"
#include "invariants.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrameSeconds = 1.f / 60.f;
const glm::vec2 kScreen{540.f, 1110.f};
// Key A is the start scene's coin cheat, which no player finds by chance.
constexpr qb::Key kKeys[] = {qb::Key::Up,    qb::Key::Down,   qb::Key::Left,   qb::Key::Right,
                             qb::Key::Space, qb::Key::Escape, qb::Key::Return, qb::Key::Backspace};

struct Options {
    unsigned seed = 1;
    double seconds = 60;
    std::string dataDir;
};

// Flags are read in pairs with their values, so a good command line has an odd argc, the program's
// name being the odd one. With argc 4 the loop stops before the lone last flag and the parity test
// at the end rejects the line.
bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i], value = argv[i + 1];
        const char* end = value.data() + value.size();
        if (arg == "--seed") {
            if (std::from_chars(value.data(), end, o.seed).ptr != end) return false;
        } else if (arg == "--seconds") {
            if (std::from_chars(value.data(), end, o.seconds).ptr != end || o.seconds <= 0)
                return false;
        } else if (arg == "--data-dir") {
            o.dataDir = value;
        } else {
            return false;
        }
    }
    return argc % 2 == 1;
}

// Picks actions from its own seeded generator and plays them through frame(), which does all the
// checking. Every action returns false as soon as one of its frames does, and that result goes
// straight up to main. The engine is held by reference and must outlive the monkey.
class Monkey {
  public:
    Monkey(qb::Engine& engine, unsigned seed) : engine_(engine), random_(seed) {}

    // One random action and the frames it takes; false when an invariant broke.
    bool step() {
        // The limits add up, so out of 100 actions about 30 are button presses, 20 swipes, 12
        // taps, 10 keys, 5 scene changes, 5 trips to the background and 18 idles.
        const int pick = between(0, 99);
        if (pick < 30) return pressSomeButton();
        if (pick < 50) return swipe();
        if (pick < 62) return tap(point());
        if (pick < 72) return key();
        if (pick < 77) return changeScene();
        if (pick < 82) return background();
        return idle(between(1, 90));
    }
    const std::deque<std::string>& lastActions() const { return history_; }
    const std::string& problem() const { return problem_; }
    long frames() const { return frames_; }
    std::size_t scenesSeen() const { return scenes_.size(); }

  private:
    // Both ends are included. Each call uses up random numbers, so adding, dropping or moving a
    // draw changes everything a seed plays after it.
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }
    glm::vec2 point() {
        // Braces are evaluated left to right, so x is drawn before y.
        return {static_cast<float>(between(0, static_cast<int>(kScreen.x))),
                static_cast<float>(between(0, static_cast<int>(kScreen.y)))};
    }
    qb::Input& input() { return *engine_.findSystem<qb::Input>(); }
    // Called before the action's first frame, so when that action breaks something it is the last
    // one listed. The scene named is the one the action started in. Only the last 12 are kept.
    void did(std::string action) {
        history_.push_back(engine_.activeSceneName() + ": " + std::move(action));
        if (history_.size() > 12) history_.pop_front();
    }

    // The one place where the engine advances, so no frame goes unchecked. `problem_` is never
    // emptied: after the first false, every later call would be false too.
    bool frame() {
        engine_.frame(kFrameSeconds);
        ++frames_;
        scenes_.insert(engine_.activeSceneName());
        for (const std::string& p : invariants_.check(qb::prefs().entries()))
            problem_ += (problem_.empty() ? "" : "; ") + p;
        // The capture is emptied only at the end of a frame, so this also sees error lines logged
        // between two frames, by an input call or a scene change.
        for (const auto& line : log_.lines())
            if (line.level == qb::LogLevel::Error)
                problem_ += (problem_.empty() ? "error line: " : "; error line: ") + line.message;
        // Without this an old line would be read again on every frame and the capture would keep
        // growing.
        log_.clear();
        return problem_.empty();
    }
    bool idle(int frames) {
        did("idle " + std::to_string(frames));
        for (int i = 0; i < frames; ++i)
            if (!frame()) return false;
        return true;
    }

    bool pressSomeButton() {
        std::vector<std::string> names;
        // Only buttons whose whole chain of parents is active are offered. The press below goes by
        // name, not by the button found here.
        for (qb::Button* button : engine_.findObjectsOfType<qb::Button>())
            if (button->gameObject().activeInHierarchy())
                names.push_back(button->gameObject().name());
        // Falls back to an idle frame, so that every step moves the game on.
        if (names.empty()) return idle(1);
        const std::string& name =
            names[static_cast<std::size_t>(between(0, int(names.size()) - 1))];
        // A covered button or one off screen is no press: the monkey simply tries another.
        if (!qb::pressElement(engine_, name).empty()) return idle(1);
        did("press " + name);
        // The frames stop at the first one that finds a problem.
        return frame() && frame() && frame();
    }
    bool tap(glm::vec2 at) {
        did("tap " + std::to_string(int(at.x)) + " " + std::to_string(int(at.y)));
        // Down and up lie a frame apart, so the game gets to run while the finger is on the
        // screen.
        input().touchDown(0, at);
        if (!frame()) return false;
        input().touchUp(0, at);
        return frame();
    }
    bool swipe() {
        const glm::vec2 from = point();
        const glm::vec2 directions[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
        // Runs 10 to 200 units along one axis and may leave the screen: from x 500, a swipe of 200
        // to the right ends at 700, past the width of 540.
        const glm::vec2 to = from + directions[between(0, 3)] * float(between(10, 200));
        did("swipe from " + std::to_string(int(from.x)) + " " + std::to_string(int(from.y)) +
            " to " + std::to_string(int(to.x)) + " " + std::to_string(int(to.y)));
        input().touchDown(0, from);
        if (!frame()) return false;
        // Moves the finger in four equal parts, one a frame: a swipe of 100 units goes 25 at a
        // time. With the touch down and the touch up it takes six frames.
        for (int i = 1; i <= 4; ++i) {
            input().touchMove(0, from + (to - from) * (i / 4.f));
            if (!frame()) return false;
        }
        input().touchUp(0, to);
        return frame();
    }
    bool key() {
        const qb::Key k = kKeys[between(0, int(std::size(kKeys)) - 1)];
        did("key " + std::to_string(static_cast<int>(k)));
        // Held for one frame, then let go, so no key stays down into the next action.
        input().keyDown(k);
        if (!frame()) return false;
        input().keyUp(k);
        return frame();
    }
    bool changeScene() {
        // Half the changes start a level from 1 to 50; the others load any registered scene by
        // name, even one the game would not open at that point.
        if (between(0, 1) == 0) {
            const int level = between(1, 50);
            did("start level " + std::to_string(level));
            quibbo::startLevel(engine_, level);
        } else {
            // Needs at least one registered scene, since the draw below has no valid range for an
            // empty list.
            const std::vector<std::string> names = engine_.sceneNames();
            const std::string& name =
                names[static_cast<std::size_t>(between(0, int(names.size()) - 1))];
            did("load scene " + name);
            engine_.loadScene(name);
        }
        return frame();
    }
    bool background() {
        const int frames = between(1, 120);
        did("background for " + std::to_string(frames) + " frames");
        // The frames go on while the game is paused, so the save and the log are checked in the
        // background too.
        engine_.applicationPause(true);
        for (int i = 0; i < frames; ++i)
            if (!frame()) return false;
        engine_.applicationPause(false);
        return frame();
    }

    qb::Engine& engine_;
    std::mt19937 random_;
    qb::tools::SaveInvariants invariants_;
    qb::LogCapture log_;
    std::deque<std::string> history_;
    std::string problem_;
    long frames_ = 0;
    std::set<std::string> scenes_;
};

}  // namespace

// Exits 0 when the time ran out with nothing broken, 1 on a broken invariant and 2 on a bad
// command line or when no temporary folder could be made.
int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::cerr << "usage: monkey [--seed N] [--seconds S] [--data-dir DIR]\n";
        return 2;
    }
    std::filesystem::path data = o.dataDir;
    const bool temporary = data.empty();
    if (temporary) {
        // mkdtemp writes the name it chose over the X's, so it needs a string it can change, and
        // `data` takes the result.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "quibbo-monkey-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return 2;
        data = pattern;
    }
    qb::log::setStderrLevel(qb::LogLevel::Error);
    int status = 0;
    {
        // The engine and the monkey live in this block so that both are gone before the folder is
        // removed below.
        qb::Engine engine;
        // The game's own random numbers are seeded as well; with the monkey's seed alone, a replay
        // could meet a different game.
        engine.random().seed(o.seed);
        qb::app::installSystems(engine, data, false);
        quibbo::registerScenes(engine);
        qb::app::startFirstScene(engine, std::nullopt, std::nullopt);
        Monkey monkey(engine, o.seed);
        const auto end = Clock::now() + std::chrono::duration<double>(o.seconds);
        long steps = 0;
        bool ok = true;
        // The time is looked at only between actions, so the last one runs to its end. It decides
        // how many steps are played, not which.
        while (ok && Clock::now() < end) {
            ok = monkey.step();
            // The failing step is counted too, so the number printed is its place, counting from
            // 1.
            ++steps;
        }
        if (!ok) {
            std::cout << "monkey: seed " << o.seed << ", step " << steps << ", frame "
                      << monkey.frames() << ": " << monkey.problem() << "\nlast actions:\n";
            for (const std::string& a : monkey.lastActions()) std::cout << "  " << a << "\n";
            status = 1;
        } else {
            std::cout << "monkey: seed " << o.seed << ", " << steps << " actions over "
                      << monkey.frames() << " frames in " << monkey.scenesSeen()
                      << " scenes, every invariant held\n";
        }
        engine.applicationQuit();
    }
    // A folder given with --data-dir is left in place.
    if (temporary) std::filesystem::remove_all(data);
    return status;
}

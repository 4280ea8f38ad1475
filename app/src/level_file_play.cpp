// A designer's level file: start, watch, reload, and the note on the screen.
#include "level_file_play.h"

#include <limits>
#include <system_error>

#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/content/level_file_loader.h"
#include "game/level/game_manager.h"
#include "game/level/level_numbers.h"
#include "game/scenes/level_scene.h"
#include "game/scenes/start_level.h"

namespace qb::app {

namespace {
constexpr const char* kNoteName = "LevelFileNote";
constexpr double kReloadNoteSeconds = 4.0;

// A file that cannot be looked at gives the fixed stamp min(), so its disappearance counts as one
// change and its return as another.
std::filesystem::file_time_type stampOf(const std::filesystem::path& file) {
    std::error_code ec;
    const auto stamp = std::filesystem::last_write_time(file, ec);
    return ec ? std::filesystem::file_time_type::min() : stamp;
}

// A dark band below the level's top bar, above every scene's interface, kept across scene
// loads; shown only while there is something to say.
Text& noteText(Engine& engine) {
    // The path from the root down to the text relies on the order of creation below: the band is
    // the root's first child and the line is the band's first child. An object added ahead of
    // either would break this lookup.
    if (GameObject* kept = engine.persistentScene().findByName(kNoteName))
        return *kept->transform().child(0)->child(0)->gameObject().getComponent<Text>();
    GameObject& root = engine.createObject(kNoteName);
    engine.dontDestroyOnLoad(root);
    root.addComponent<Canvas>().sortingOrder = 1000;
    GameObject& band = engine.createObject("NoteBand", &root.transform());
    auto& rect = band.addComponent<RectTransform>();
    rect.setAnchors({0.f, 1.f}, {1.f, 1.f});
    rect.setPivot({0.5f, 1.f});
    rect.setSizeDelta({-80.f, 240.f});
    rect.setAnchoredPosition({0.f, -360.f});
    band.addComponent<Image>().colour = {0.231f, 0.184f, 0.290f, 0.9f};
    GameObject& line = engine.createObject("Note", &band.transform());
    auto& inner = line.addComponent<RectTransform>();
    inner.setAnchors({0.f, 0.f}, {1.f, 1.f});
    inner.setSizeDelta({-60.f, -30.f});
    auto& text = line.addComponent<Text>();
    text.fontSize = 52.f;
    // Hidden until show() has words for it. The band is switched rather than the line, so
    // background and text come and go together.
    band.setActive(false);
    return text;
}
}  // namespace

LevelFilePlay::LevelFilePlay(std::filesystem::path file, std::filesystem::file_time_type stamp,
                             std::string scene)
    : file_(std::move(file)), stamp_(stamp), scene_(std::move(scene)) {}

std::unique_ptr<LevelFilePlay> LevelFilePlay::start(Engine& engine,
                                                    const std::filesystem::path& file,
                                                    std::optional<int> level, std::string& error) {
    // Taken before the read: an edit saved while the file is being read leaves a different stamp
    // on disk, and the next look picks it up. Taken afterwards, that edit would pass unnoticed.
    const auto stamp = stampOf(file);
    quibbo::LevelFileResult read = quibbo::loadLevelFile(file);
    if (!read.ok()) {
        error = read.error;
        return nullptr;
    }
    // front() counts on a successful read holding at least one level.
    const int number = level.value_or(read.file.levels.front().number);
    if (!read.file.find(number)) {
        std::string held;
        for (const auto& l : read.file.levels)
            held += (held.empty() ? "" : ", ") + std::to_string(l.number);
        error = file.string() + ": holds levels " + held + ", not level " + std::to_string(number);
        return nullptr;
    }
    // Takes its copy of the scene name before the next line moves the file's contents away. The
    // levels are registered before startLevel, which then finds the new layouts.
    std::unique_ptr<LevelFilePlay> play(new LevelFilePlay(file, stamp, read.file.scene));
    quibbo::registerLevelScene(engine, std::move(read.file));
    quibbo::startLevel(engine, number);
    return play;
}

void LevelFilePlay::beforeFrame(Engine& engine) {
    const double now = engine.time().realtimeSinceStartup;
    // Checked every frame, ahead of the half-second gate, so a note goes on time. An error's end
    // is infinity, which the clock never reaches, so only another show() replaces it.
    if (!note_.empty() && now >= noteUntil_) show(engine, "", 0.0);
    if (now < nextLook_) return;
    nextLook_ = now + kLookEverySeconds;
    const auto stamp = stampOf(file_);
    // Any difference counts, not just a later time, so putting back an older copy of the file
    // reloads it too.
    if (stamp == stamp_) return;
    // Stored before the reload, whatever its result: a file that does not parse is reported once
    // per change, not at every look.
    stamp_ = stamp;
    reload(engine);
}

void LevelFilePlay::reload(Engine& engine) {
    quibbo::LevelFileResult read = quibbo::loadLevelFile(file_);
    // scene_ stays the same for the life of this object, so a file that now names another scene is
    // turned into a read error and takes the same way out: the old levels stay and the note says
    // why.
    if (read.ok() && read.file.scene != scene_)
        read.error = file_.string() + ": now holds the levels of \"" + read.file.scene +
                     "\", not of \"" + scene_ + "\"";
    if (!read.ok()) {
        log::error(read.error + " (the levels read before stay)");
        show(engine, read.error, std::numeric_limits<double>::infinity());
        return;
    }
    quibbo::registerLevelScene(engine, std::move(read.file));
    // Only a level scene on the screen is restarted. Anywhere else, a menu for one, the registered
    // levels wait until a level is next started.
    const bool playing = engine.activeSceneName() == scene_;
    const std::string line =
        file_.filename().string() + " changed: " +
        (playing ? "level " + std::to_string(quibbo::GameManager::levelToPlay) + " restarted"
                 : "its levels play at the next start of one");
    log::info(line);
    show(engine, line, kReloadNoteSeconds);
    if (playing) engine.loadScene(scene_);
}

// Empty text hides the note. Otherwise it stays for `seconds` from now, and a newer note takes
// over both text and end time.
void LevelFilePlay::show(Engine& engine, std::string text, double seconds) {
    note_ = std::move(text);
    noteUntil_ = engine.time().realtimeSinceStartup + seconds;
    Text& shown = noteText(engine);
    shown.text = note_;
    shown.transform().parent()->gameObject().setActive(!note_.empty());
}

}  // namespace qb::app

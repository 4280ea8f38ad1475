#pragma once
// A designer's loop (--level-file FILE [--level N]): any level file, shipped or not, played in
// the real level scene, and played again whenever the file changes on disk. A change that
// parses restarts the level being played with the new layout and says so in one line; a file
// that no longer parses keeps the old levels and shows the error, on the screen as in the log,
// until the file is good again. The file is looked at twice a second.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/engine_system.h"
#include "game/content/level_layout.h"

namespace qb::app {

class LevelFilePlay : public EngineSystem {
  public:
    static constexpr double kLookEverySeconds = 0.5;

    // Reads `file`, puts its levels in place of those of the scene it names and starts `level`
    // (the file's first when none), after the engine's systems and scenes are in place. Null
    // with the reason in `error` when the file cannot be read or parsed, or holds no such level.
    static std::unique_ptr<LevelFilePlay> start(Engine& engine, const std::filesystem::path& file,
                                                std::optional<int> level, std::string& error);

    void beforeFrame(Engine& engine) override;

    // What the note on the screen says now (empty when it shows nothing).
    const std::string& note() const { return note_; }

  private:
    LevelFilePlay(std::filesystem::path file, std::filesystem::file_time_type stamp,
                  std::string scene);
    void reload(Engine& engine);
    void show(Engine& engine, std::string text, double seconds);

    std::filesystem::path file_;
    std::filesystem::file_time_type stamp_;
    std::string scene_;
    double nextLook_ = 0.0;
    std::string note_;
    double noteUntil_ = 0.0;  // real time; infinity for an error
};

}  // namespace qb::app

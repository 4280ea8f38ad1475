#include "first_scene.h"

#include "game/menus/first_run_defaults.h"
#include "game/scenes/scenes.h"
#include "game/scenes/start_level.h"
#include "level_file_play.h"

namespace qb::app {

std::string startFirstScene(Engine& engine, const std::optional<std::string>& scene,
                            const std::optional<int>& level,
                            const std::optional<std::string>& levelFile) {
    // The splash leads to the start scene, which writes them; a start anywhere else must too.
    if (level || levelFile || (scene && *scene != quibbo::kFirstScene))
        quibbo::writeFirstRunDefaults();
    if (levelFile) {
        std::string error;
        auto play = LevelFilePlay::start(engine, *levelFile, level, error);
        if (!play) return error;
        engine.addSystem(std::move(play));
        return {};
    }
    if (level) {
        quibbo::startLevel(engine, *level);  // from the engine's empty starting scene
        return {};
    }
    const std::string name = scene.value_or(quibbo::kFirstScene);
    if (!engine.hasScene(name)) {
        std::string known;
        for (const std::string& n : engine.sceneNames()) known += (known.empty() ? "" : ", ") + n;
        return "no scene named '" + name + "' (scenes: " + known + ")";
    }
    engine.loadFirstScene(name);
    return {};
}

}  // namespace qb::app

#include "first_scene.h"

#include "game/level/choose_level_handler.h"
#include "game/scenes/scenes.h"

namespace qb::app {

std::string startFirstScene(Engine& engine, const std::optional<std::string>& scene,
                            const std::optional<int>& level) {
    if (level) {
        // A loader object in the engine's empty starting scene; the level replaces it.
        GameObject& loader = engine.createObject("Level Loader");
        auto& handler = loader.addComponent<quibbo::ChooseLevelHandler>();
        handler.Enabled = true;
        handler.loadLevel(*level);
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

// A level scene, from top to bottom: the sounds and effect templates the level's components
// find by name, the manager object, the HUD, the floor, the ten level objects.
#include "game/scenes/level_scene.h"

#include <string>

#include "engine/core/log.h"
#include "game/content/level_file_loader.h"
#include "game/level/game_manager.h"
#include "game/level/level_manager.h"
#include "game/level/level_numbers.h"
#include "game/menus/choose_level_handler.h"
#include "kit/ad_services.h"
#include "kit/coin_popup.h"
#include "kit/level_effects.h"
#include "kit/level_sounds.h"
#include "kit/menu_audio.h"
#include "kit/wallet.h"
#include "level/level_hud.h"
#include "level/level_objects.h"

namespace quibbo {

namespace {
constexpr int kLevelsPerScene = 10;
constexpr int kSceneFirstLevels[] = {1, 11, 21, 31, 41};

int firstLevelOf(std::string_view sceneName) {
    for (int first : kSceneFirstLevels)
        if (levelSceneName(first) == sceneName) return first;
    return 1;
}

LevelFile readLevels(std::string_view sceneName, const std::filesystem::path& dataDir) {
    const std::filesystem::path path = levelFilePath(dataDir, sceneName);
    LevelFileResult result = loadLevelFile(path);
    if (!result.ok()) {
        qb::log::error(result.error);
        return {};
    }
    if (result.file.scene != sceneName) {
        qb::log::error(path.string() + ": holds the levels of \"" + result.file.scene +
                       "\", not of \"" + std::string(sceneName) + "\"");
        return {};
    }
    return std::move(result.file);
}

// What the HUD calls the level being played, when it is one of this scene's.
std::string titleOf(const LevelFile& file, int firstLevel) {
    const int playing = GameManager::levelToPlay;
    const int number = firstLevel + levelInScene(playing) - 1;
    std::string title = "Level " + std::to_string(playing);
    if (const LevelLayout* level = file.find(number); level && !level->title.empty())
        title += ": " + level->title;
    return title;
}

// The tip of the level being played, when it is one of this scene's.
std::string tipOf(const LevelFile& file, int firstLevel) {
    const LevelLayout* level = file.find(firstLevel + levelInScene(GameManager::levelToPlay) - 1);
    return level && level->number == GameManager::levelToPlay ? level->tip : std::string();
}
}  // namespace

void registerLevelScenes(qb::Engine& engine, const std::filesystem::path& dataDir) {
    for (int first : kSceneFirstLevels) {
        const std::string name = levelSceneName(first);
        engine.registerScene(name, [name, dataDir](qb::Scene& scene) {
            buildLevelScene(scene, name, contentDataDir(dataDir));
        });
    }
}

void registerLevelScene(qb::Engine& engine, LevelFile file) {
    const std::string name = file.scene;
    engine.registerScene(name, [name, file = std::move(file)](qb::Scene& scene) {
        buildLevelSceneFrom(scene, name, file);
    });
}

void buildLevelScene(qb::Scene& scene, std::string_view sceneName,
                     const std::filesystem::path& dataDir) {
    buildLevelSceneFrom(scene, sceneName, readLevels(sceneName, dataDir));
}

void buildLevelSceneFrom(qb::Scene& scene, std::string_view sceneName, const LevelFile& file) {
    const int firstLevel = firstLevelOf(sceneName);

    level_sounds::addSoundObjects(scene);
    wallet::addWallet(scene);
    ad_services::addAdServices(scene);
    ad_services::addBanner(scene);
    qb::GameObject& explosion = level_effects::addTemplates(scene);

    // LevelManager first: it shows the level before the manager looks for the hero and the
    // camera in the same first frame.
    qb::GameObject& managerObject = scene.createObject("GameManager");
    managerObject.setTag("GameManager");
    auto& levels = managerObject.addComponent<LevelManager>();
    auto& loader = managerObject.addComponent<ChooseLevelHandler>();
    loader.Enabled = true;
    auto& manager = managerObject.addComponent<GameManager>();
    manager.explosion = explosion;

    buildLevelHud(scene, manager, loader, titleOf(file, firstLevel), tipOf(file, firstLevel));
    buildCoinPopup(scene);
    for (int k = 0; k < kLevelsPerScene; ++k) {
        const int number = firstLevel + k;
        levels._levels.push_back(buildLevelObject(scene, number, file.find(number)));
    }
    menu_audio::tapCueOnEveryButton(scene);
}

}  // namespace quibbo

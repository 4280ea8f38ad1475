#include "game/support/level_scene.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/anim/particle_system.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/prefs/prefs_system.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine_setup.h"  // app
#include "game/level/bonaro_events.h"
#include "game/level/cake.h"
#include "game/level/camera_follwer.h"
#include "game/level/choose_level_handler.h"
#include "game/level/level_manager.h"
#include "game/level/level_numbers.h"

namespace quibbo::test {

qb::AudioClipPtr testClip(std::string name) {
    return std::make_shared<const qb::AudioClip>(std::move(name), std::vector<float>(8000, 0.f),
                                                 8000);
}

LevelEngine::LevelEngine()
    : store([this]() -> qb::Prefs& {
          qb::app::installGameSystems(engine, saved.open(), qb::AudioOutput::Silent);
          return engine.findSystem<qb::PrefsSystem>()->store();
      }()) {}

qb::GameObject& LevelEngine::object(qb::Scene& scene, std::string name, qb::GameObject* parent,
                                    std::string tag) {
    qb::GameObject& o =
        scene.createObject(std::move(name), parent ? &parent->transform() : nullptr);
    o.setTag(std::move(tag));
    return o;
}

qb::AudioSource& LevelEngine::sound(qb::Scene& scene, std::string name) {
    auto& source = object(scene, name).addComponent<qb::AudioSource>();
    source.clip = testClip(std::move(name));
    return source;
}

qb::GameObject& LevelEngine::solidCube(qb::Scene& scene, std::string name, glm::vec3 position,
                                       qb::GameObject* parent, std::string tag) {
    qb::GameObject& o = object(scene, std::move(name), parent, std::move(tag));
    o.transform().setPosition(position);
    o.addComponent<qb::MeshRenderer>().mesh =
        std::make_shared<const qb::Mesh>(qb::boxMesh(glm::vec3(1.f)));
    o.addComponent<qb::BoxCollider>();
    o.addComponent<qb::Rigidbody>().isKinematic = true;
    return o;
}

qb::GameObject& LevelEngine::trigger(qb::Scene& scene, std::string name, std::string tag,
                                     glm::vec3 position, glm::vec3 size) {
    qb::GameObject& o = object(scene, std::move(name), nullptr, std::move(tag));
    o.transform().setPosition(position);
    auto& box = o.addComponent<qb::BoxCollider>();
    box.size = size;
    box.isTrigger = true;
    return o;
}

void LevelScene::openLevel(int level, std::function<void(qb::Scene&)> extra) {
    GameManager::levelToPlay = level;
    extra_ = std::move(extra);
    const std::string name = levelSceneName(level);
    engine.registerScene(name, [this](qb::Scene& s) { build(s); });
    engine.registerScene("Start", [](qb::Scene&) {});
    engine.loadFirstScene(name);
}

void LevelScene::loadLevel(int level, std::function<void(qb::Scene&)> extra) {
    openLevel(level, std::move(extra));
    engine.run(0.6);
}

qb::GameObject& LevelScene::named(std::string_view name) {
    qb::GameObject* o = engine.activeScene().findByName(name);
    EXPECT_NE(o, nullptr) << name;
    return *o;
}

int LevelScene::copiesOf(std::string_view name) {
    int n = 0;
    for (const auto& o : engine.activeScene().objects()) n += o->name() == name;
    return n;
}

void LevelScene::build(qb::Scene& s) {
    qb::GameObject& canvas = object(s, "Levels_Canvas");
    qb::GameObject& scorePanel = object(s, "ScorePanel", &canvas);
    qb::GameObject& pausePanel = object(s, "PausePanel", &canvas);
    object(s, "PauseCaption", &pausePanel).addComponent<qb::Text>();
    pausePanel.setActive(false);
    auto& hudComponent = canvas.addComponent<ScoreLevelUIManager>();
    hudComponent.scorePanel = scorePanel;
    hudComponent.pausePanel = pausePanel;
    auto& bar = object(s, "ProgressBar", &scorePanel).addComponent<qb::Slider>();
    bar.setMaxValue(4.f);
    hudComponent.progressBar = bar;
    for (int i = 0; i < kHudStars; ++i) {
        qb::GameObject& star = object(s, "HudStar" + std::to_string(i), &scorePanel);
        hudComponent.activeStars.push_back(star);
        qb::GameObject& burst = object(s, "HudBurst" + std::to_string(i), &scorePanel);
        auto& particles = burst.addComponent<qb::ParticleSystem>();
        particles.playOnAwake = false;
        burst.setActive(false);
        hudComponent.particles.push_back(particles);
    }
    hudComponent.currentLevelTxt = object(s, "CurrentLevel", &scorePanel).addComponent<qb::Text>();
    hudComponent.nextLevelTxt = object(s, "NextLevel", &scorePanel).addComponent<qb::Text>();

    qb::GameObject& managerObject = object(s, "GameManager", nullptr, "GameManager");
    managerObject.addComponent<ChooseLevelHandler>().Enabled = true;
    auto& gm = managerObject.addComponent<GameManager>();
    gm.scorePanel = scorePanel;
    const std::pair<qb::Ref<qb::GameObject>*, const char*> panels[] = {
        {&gm.nexetLevelPanel, "WinPanel"},
        {&gm.youLosePanel, "LosePanel"},
        {&gm.spinTheWeelPanel, "WheelPanel"},
        {&gm.extraCoinsBtn, "ExtraCoinsBtn"},
        {&gm.extraStarBtn, "ExtraStarBtn"}};
    for (auto [field, name] : panels) {
        qb::GameObject& panel = object(s, name, &canvas);
        panel.setActive(false);
        *field = panel;
    }
    gm.winingSlider = object(s, "WinSlider", &canvas).addComponent<qb::Slider>();
    gm.scoreText = object(s, "ScoreText", &canvas).addComponent<qb::Text>();
    gm.winStars2 = object(s, "ExtraStarPicture", &canvas).addComponent<qb::Image>();
    gm.winStarsholder = object(s, "WinStarsHolder", &canvas).addComponent<qb::RectTransform>();
    qb::GameObject& winStars = object(s, "WinStars");
    object(s, "WinStarsSkeleton", &winStars).addComponent<BonaroEvents>();
    winStars.setActive(false);
    gm.winStars = winStars;
    qb::GameObject& explosion = object(s, "Explosion");
    explosion.setActive(false);
    gm.explosion = explosion;

    qb::GameObject& camera = object(s, "Main Camera", nullptr, "MainCamera");
    camera.transform().setPosition({8.f, 10.f, 0.f});
    camera.addComponent<qb::Camera>().fieldOfView = 50.f;
    camera.addComponent<CameraFollwer>().offset = {8.f, 0.f, 0.f};

    auto& levels = object(s, "Levels").addComponent<LevelManager>();
    for (int k = 1; k <= 10; ++k) {
        qb::GameObject& level = object(s, "Level" + std::to_string(k));
        level.setActive(false);
        levels._levels.push_back(level);
        if (k == levelInScene(GameManager::levelToPlay))
            solidCube(s, "Quibbo", glm::vec3(0.f), &level, "Player").addComponent<Quibbo>();
    }

    trigger(s, "Cake", "Quibbly Cake", {0.f, 0.f, 4.f}).addComponent<Cake>();
    for (const char* name : {"PowerupGlow", "StarExplosion"})
        object(s, name).addComponent<qb::ParticleSystem>().playOnAwake = false;
    for (const char* name :
         {"QuibblyMove-FX", "Death-FX", "Damage-FX", "Stars-FX", "FinishLevel-FX", "DeathSound"})
        sound(s, name);
    if (extra_) extra_(s);
}

}  // namespace quibbo::test

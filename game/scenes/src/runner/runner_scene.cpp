// The runner scene, from top to bottom: sounds, camera, track (generator, first layer,
// templates), hero, interface, swipe reader.
#include "game/scenes/runner_scene.h"

#include <glm/trigonometric.hpp>

#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/art/kitchen_meshes.h"
#include "game/level/camera_follwer.h"
#include "game/menus/swipe_controller.h"
#include "game/progress/saved_state.h"
#include "game/runner/layer.h"
#include "game/runner/layer_generator.h"
#include "game/runner_track/generated_path.h"
#include "game/runner_track/runner_quibbo.h"
#include "kit/level_sounds.h"
#include "kit/menu_audio.h"
#include "runner/runner_hud_panels.h"
#include "runner/runner_track.h"

namespace quibbo {

namespace {
constexpr float kHeroSize = 0.3f;
// The hero starts on a short empty pad behind the first layer, so a run never opens on an
// obstacle: about a second to see what comes. The first layer and the generator's first one
// are calm (nothing comes into the hero's lane): some seven seconds to get the feel of it.
constexpr float kStartPad = 2.4f;
constexpr glm::vec3 kHeroStart{3.f + 0.6f * kStartPad, runner_track::kLayerTop + kHeroSize * 0.5f,
                               0.f};
// The camera rides behind the hero and above it, looking ahead down the lanes.
constexpr glm::vec3 kCameraBehind{1.9f, 1.45f, 0.f};
constexpr float kCameraLooksAhead = 1.6f;

void addCamera(qb::Scene& scene, RunnerHud& hud) {
    qb::GameObject& o = scene.createObject("Main Camera");
    o.setTag("MainCamera");
    o.transform().setPosition(kHeroStart + kCameraBehind);
    o.transform().lookAt(kHeroStart - glm::vec3(kCameraLooksAhead, kHeroStart.y, 0.f));
    auto& camera = o.addComponent<qb::Camera>();
    camera.fieldOfView = 68.f;
    camera.farClip = 60.f;
    camera.clearColour = {0.99f, 0.93f, 0.84f, 1.f};
    camera.skyTopColour = {0.80f, 0.90f, 0.99f, 1.f};
    auto& follower = o.addComponent<CameraFollwer>();
    follower.isEnabled = true;
    follower.smoothSpeed = 0.9f;
    follower.offset = kCameraBehind;
    follower.onRunStopped = [ref = qb::Ref<RunnerHud>(hud)] {
        if (ref) ref->runStopped();
    };
}

LayerGenerator& addTrack(qb::Scene& scene) {
    qb::GameObject& track = scene.createObject("LayerGenerator");
    track.addComponent<GeneratedPath>();
    auto& generator = track.addComponent<LayerGenerator>();

    qb::GameObject& holder = scene.createObject("Templates");
    holder.setActive(false);
    const runner_track::Templates templates =
        runner_track::addObjectTemplates(scene, holder.transform());
    generator._LayerTemplate =
        runner_track::addLayer(scene, holder.transform(), templates, "Layer");
    runner_track::addStartPad(scene, track.transform(), kStartPad);
    qb::GameObject& first = runner_track::addLayer(scene, track.transform(), templates, "Layer");
    first.getComponent<Layer>()->calm = true;
    generator.LastGeneratedLayer = first;
    return generator;
}

void addHero(qb::Scene& scene) {
    qb::GameObject& hero = scene.createObject("Quibbo");
    hero.setTag("Player");
    hero.transform().setPosition(kHeroStart);
    hero.transform().setLocalScale(glm::vec3(kHeroSize));
    hero.addComponent<qb::MeshRenderer>().mesh = kitchenMesh(KitchenMesh::Hero);
    for (const glm::vec3& at : kHeroEyePositions) {
        qb::GameObject& eye = scene.createObject("Eye", &hero.transform());
        eye.transform().setLocalPosition(at);
        eye.addComponent<qb::MeshRenderer>().mesh = kitchenMesh(KitchenMesh::HeroEye);
    }
    hero.addComponent<qb::BoxCollider>().size = glm::vec3(0.9f);
    hero.addComponent<qb::Rigidbody>().isKinematic = true;
    hero.addComponent<RunnerQuibbo>().looping = true;
}
}  // namespace

void registerRunnerScene(qb::Engine& engine) {
    engine.registerScene(scenes::kEndlessRunner, buildRunnerScene);
}

void buildRunnerScene(qb::Scene& scene) {
    level_sounds::addSoundObjects(scene);
    RunnerHud& hud = buildRunnerHud(scene);
    addCamera(scene, hud);
    hud.layerGenerator = addTrack(scene);
    addHero(scene);
    scene.createObject("Swipe Controller").addComponent<SwipeController>().isedLevelName =
        scenes::kEndlessRunner;
    menu_audio::tapCueOnEveryButton(scene);
}

}  // namespace quibbo

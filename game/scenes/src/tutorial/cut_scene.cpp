// The tutorial's opening cut-scene. Sections: the hero rigged to a skeleton and its animations;
// the kitchen; the two shots; the cut-scene object, its black screen and its skip.

#include "tutorial/cut_scene.h"

#include <memory>

#include "engine/anim/bone_follower.h"
#include "engine/anim/skeleton.h"
#include "engine/core/engine.h"
#include "game/art/icons.h"
#include "game/menus/black_screen_fade.h"
#include "game/menus/bonaro_animation_manager.h"
#include "game/menus/quibbo_animation_manager.h"
#include "game/sound_recipes/game_sounds.h"
#include "kit/menu_binding.h"
#include "kit/menu_props.h"
#include "kit/scene_parts.h"
#include "kit/widgets.h"

namespace quibbo {

namespace {
using widgets::Place;
namespace colour = widgets::colour;

constexpr float kFirstShot = 3.5f;
constexpr float kSecondShot = 3.8f;
constexpr float kFirstBlack = kFirstShot - 0.25f;  // darkest right at the cut
constexpr int kSortingOrder = 20;                  // above the tutorial's canvas
// The kitchen of the story stands well away from the tutorial's table, out of its camera.
constexpr glm::vec3 kKitchenAt{0.f, 0.f, 60.f};
constexpr glm::vec4 kMoonlight{0.5f, 0.54f, 0.85f, 1.f};  // the night shot's tint

// ---- the hero, rigged to a skeleton: the game's own cube with its two eyes

qb::AnimationCurve keys(std::vector<qb::Keyframe> k) {
    return qb::AnimationCurve(std::move(k));
}

// Bones in the rig's space (world units, y up, the face towards -z): the body stands on the
// origin, the eyes on its face. The skeleton is not drawn; BoneFollowers move the model.
std::shared_ptr<const qb::SkeletonData> heroRig() {
    static const auto data = [] {
        auto d = std::make_shared<qb::SkeletonData>();
        d->bones = {
            {.name = "root"},
            {.name = "body", .parent = 0},
            {.name = "eyeL", .parent = 1, .position = {kHeroEyePositions[0].x, 0.5f + 0.1f}},
            {.name = "eyeR", .parent = 1, .position = {kHeroEyePositions[1].x, 0.5f + 0.1f}},
        };
        const auto eyes = [](qb::AnimationCurve scaleY) {
            std::vector<qb::BoneTimeline> both;
            for (const char* eye : {"eyeL", "eyeR"})
                both.push_back({.bone = eye, .scaleY = scaleY});
            return both;
        };
        // Asleep: a slow squash and stretch, and the eyes shut to lines.
        const qb::SkeletonAnimation breathe{
            .name = "breathe",
            .duration = 2.4f,
            .timelines = {{.bone = "body",
                           .scaleX = keys({{0.f, 1.f}, {1.2f, 1.05f}, {2.4f, 1.f}}),
                           .scaleY = keys({{0.f, 1.f}, {1.2f, 0.93f}, {2.4f, 1.f}})}}};
        const qb::SkeletonAnimation asleep{.name = "asleep",
                                           .duration = 1.f,
                                           .timelines = eyes(qb::AnimationCurve::constant(0.12f))};
        // The smell of cake: a hop with a stretch at the top and a squash on landing, and the
        // eyes open wide (on their own track, before the blinking).
        const qb::SkeletonAnimation surprise{
            .name = "surprise",
            .duration = 0.8f,
            .timelines = {{.bone = "body",
                           .y = keys({{0.f, 0.f}, {0.3f, 0.55f}, {0.6f, 0.f}, {0.8f, 0.f}}),
                           .scaleX = keys({{0.f, 1.f}, {0.3f, 0.9f}, {0.62f, 1.15f}, {0.8f, 1.f}}),
                           .scaleY =
                               keys({{0.f, 1.f}, {0.3f, 1.12f}, {0.62f, 0.82f}, {0.8f, 1.f}})}},
            .events = {{"boing", 0.05f}}};
        const qb::SkeletonAnimation wideEyes{
            .name = "wide eyes",
            .duration = 0.8f,
            .timelines = eyes(keys({{0.f, 1.f}, {0.2f, 1.6f}, {0.8f, 1.f}}))};
        // Then it bounces on the spot, leaning to the cake, and blinks now and then.
        const qb::SkeletonAnimation bounce{
            .name = "bounce",
            .duration = 0.6f,
            .timelines = {{.bone = "body",
                           .y = keys({{0.f, 0.f}, {0.3f, 0.18f}, {0.6f, 0.f}}),
                           .rotation = qb::AnimationCurve::constant(-8.f)}}};
        const qb::SkeletonAnimation blink{
            .name = "blink",
            .duration = 2.5f,
            .timelines = eyes(keys({{0.f, 1.f}, {2.3f, 1.f}, {2.4f, 0.08f}, {2.5f, 1.f}}))};
        d->animations = {breathe, asleep, surprise, wideEyes, bounce, blink};
        return d;
    }();
    return data;
}

// A part of the model on a follower of `bone`, below the rig; the part's mesh sits at `offset`
// from the bone.
qb::GameObject& rigged(qb::Transform& rig, qb::Skeleton& skeleton, const char* bone,
                       KitchenMesh mesh, glm::vec3 offset) {
    qb::GameObject& follower = child(rig, bone, glm::vec3(0.f));
    auto& follows = follower.addComponent<qb::BoneFollower>();
    follows.skeleton = skeleton;
    follows.bone = bone;
    drawKitchenMesh(child(follower.transform(), "Model", offset), mesh).castShadow =
        mesh == KitchenMesh::Hero;
    return follower;
}

// The hero standing at `at` on the table, its face to the camera (-z), playing `tracks`.
qb::Skeleton& hero(qb::Transform& kitchen, glm::vec3 at, std::vector<BonaroTracks> tracks) {
    qb::GameObject& rig = child(kitchen, "Quibbo", at);
    auto& skeleton = rig.addComponent<qb::Skeleton>();
    skeleton.data = heroRig();
    skeleton.colour = glm::vec4(0.f);  // the bones only move the model
    auto& player = rig.addComponent<BonaroAnimationManager>();
    player.bonaroTrack = std::move(tracks);
    rigged(rig.transform(), skeleton, "body", KitchenMesh::Hero, {0.f, 0.5f, 0.f});
    for (const char* eye : {"eyeL", "eyeR"})
        rigged(rig.transform(), skeleton, eye, KitchenMesh::HeroEye, {0.f, 0.f, -0.5f});
    return skeleton;
}

// ---- the kitchen: the table of the levels with a few of its things, seen from the front

qb::GameObject& kitchen(qb::Scene& scene, qb::Transform& shot, const char* name, bool night) {
    qb::GameObject& set = child(shot, name, kKitchenAt);
    qb::Transform& t = set.transform();
    menu_props::checkedCloth(t, "Table", 2, 1, {1.f, 0.8f, 0.55f, 1.f}, {1.f, 0.96f, 0.91f, 1.f});
    menu_props::prop(t, "Kettle", KitchenMesh::Kettle, {-1.1f, 0.f, 1.2f}, -60.f, 0.8f);
    menu_props::prop(t, "Mixer", KitchenMesh::Mixer, {1.15f, 0.f, 1.3f}, 200.f, 0.75f);
    menu_props::prop(t, "JamJar", KitchenMesh::JamJar, {0.1f, 0.f, 1.5f}, 0.f, 0.6f);

    qb::Camera& camera = menu_props::camera(scene, kKitchenAt + glm::vec3(0.f, 3.4f, -6.6f),
                                            kKitchenAt + glm::vec3(0.f, 0.45f, 0.5f), 46.f);
    camera.transform().setParent(&t, true);
    if (!night) return set;
    camera.clearColour = {0.13f, 0.15f, 0.32f, 1.f};
    camera.skyTopColour = {0.05f, 0.06f, 0.16f, 1.f};
    for (qb::MeshRenderer* renderer : set.getComponentsInChildren<qb::MeshRenderer>(true))
        renderer->material.colour *= kMoonlight;
    return set;
}

// ---- the shots: a kitchen, the hero in it, and the line of the story on a canvas of its own

qb::GameObject& shot(qb::Scene& scene, qb::Transform& cut, const char* name, std::string line,
                     glm::vec4 ink, qb::Transform*& overlay) {
    qb::GameObject& s = child(cut, name, glm::vec3(0.f));
    qb::GameObject& canvas = widgets::canvas(scene, std::string(name) + "Canvas", kSortingOrder);
    canvas.transform().setParent(&s.transform(), false);
    widgets::caption(canvas.transform(), "Line",
                     Place::at({0.5f, 1.f}, {0.f, -330.f}, {1200.f, 500.f}), std::move(line), 100.f,
                     ink);
    overlay = &canvas.transform();
    return s;
}

qb::GameObject& nightShot(qb::Scene& scene, qb::Transform& cut) {
    qb::Transform* overlay = nullptr;
    qb::GameObject& s =
        shot(scene, cut, "Scene1", "Late one night,\nthe kitchen was fast asleep...",
             colour::kCream, overlay);
    widgets::image(*overlay, "Moon", Place::at({0.5f, 1.f}, {400.f, -760.f}, {230.f, 230.f}),
                   icon::kDisc, {1.f, 0.96f, 0.8f, 1.f});
    const glm::vec2 twinkles[] = {
        {-460.f, -700.f}, {-150.f, -880.f}, {170.f, -720.f}, {-380.f, -1020.f}};
    for (const glm::vec2 at : twinkles)
        widgets::image(*overlay, "Twinkle", Place::at({0.5f, 1.f}, at, {70.f, 70.f}),
                       icon::kStarFilled, {1.f, 0.96f, 0.7f, 0.8f});
    qb::GameObject& set = kitchen(scene, s.transform(), "Kitchen1", true);
    qb::Skeleton& sleeper =
        hero(set.transform(), glm::vec3(0.f), {{"breathe", 0, true}, {"asleep", 1, true}});
    for (qb::MeshRenderer* renderer :
         sleeper.gameObject().getComponentsInChildren<qb::MeshRenderer>(true))
        renderer->material.colour *= kMoonlight;
    return s;
}

qb::GameObject& wakeShot(qb::Scene& scene, qb::Transform& cut, QuibboAnimationManager& manager) {
    qb::Transform* overlay = nullptr;
    qb::GameObject& s =
        shot(scene, cut, "Scene2", "...until Quibbo smelled\nCAKE!", colour::kPink, overlay);
    qb::GameObject& set = kitchen(scene, s.transform(), "Kitchen2", false);
    menu_props::prop(set.transform(), "Cake", KitchenMesh::Cake, {0.7f, 0.f, 0.3f}, 20.f, 0.9f);
    // The bounce follows the surprise on the same track; the eyes go on blinking on their own.
    qb::Skeleton& waker = hero(
        set.transform(), {-0.55f, 0.f, -0.3f},
        {{"surprise", 0, false}, {"bounce", 0, true}, {"wide eyes", 1, false}, {"blink", 1, true}});
    const qb::Ref<QuibboAnimationManager> owner = &manager;
    waker.addEventListener([owner](const qb::TrackEntry&, const qb::SkeletonEvent& event) {
        if (owner && event.name == "boing") owner->PlayAudio(gameSound(GameSound::StarChime));
    });
    return s;
}
}  // namespace

// ---- the cut-scene

QuibboAnimationManager& buildCutScene(qb::Scene& scene, std::function<void()> onFinished) {
    qb::GameObject& cut = scene.createObject("CutScene");
    cut.addComponent<qb::AudioSource>();
    auto& manager = cut.addComponent<QuibboAnimationManager>();
    qb::GameObject& first = nightShot(scene, cut.transform());
    qb::GameObject& second = wakeShot(scene, cut.transform(), manager);
    second.setActive(false);

    // Above the shots' lines: a tap anywhere skips; the black screen takes no touches.
    qb::GameObject& ui = widgets::canvas(scene, "CutScene_Canvas", kSortingOrder + 1);
    qb::Image& tapArea =
        widgets::image(ui.transform(), "SkipArea", Place::fill(), "", glm::vec4(0.f), true);
    auto& skip = tapArea.gameObject().addComponent<qb::Button>();
    widgets::bindClick(skip, manager, &QuibboAnimationManager::Skip);
    widgets::badge(ui.transform(), "SkipHint", Place::at({0.5f, 0.f}, {0.f, 130.f}, {520.f, 120.f}),
                   "Tap to skip", 56.f, {0.231f, 0.184f, 0.290f, 0.6f}, false);
    qb::Image& black = widgets::image(ui.transform(), "BlackScreen", Place::fill(), "",
                                      glm::vec4(0.f, 0.f, 0.f, 1.f));
    auto& fade = black.gameObject().addComponent<BlackScreenFade>();
    black.gameObject().setActive(false);

    manager.Scene1 = &first;
    manager.Scene2 = &second;
    manager.blackScreen = &black.gameObject();
    manager.transation1 = kFirstShot;
    manager.transation2 = kSecondShot;
    manager.blackScreenTransaction = kFirstBlack;
    const qb::Ref<qb::GameObject> canvas = &ui;
    const qb::Ref<BlackScreenFade> lastFade = &fade;
    manager.onFinished = [canvas, lastFade, done = std::move(onFinished)] {
        if (done) done();
        if (canvas) {
            for (const char* name : {"SkipArea", "SkipHint"})
                if (qb::Transform* t = canvas->transform().find(name))
                    t->gameObject().setActive(false);
        }
        // The canvas goes once the last black screen has cleared.
        if (canvas && lastFade) canvas->engine().destroy(*canvas, 2.0 * lastFade->fadeSeconds);
    };
    return manager;
}

}  // namespace quibbo

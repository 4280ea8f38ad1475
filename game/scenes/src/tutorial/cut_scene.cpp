// The tutorial's opening cut-scene. Sections: the hero as a skeleton and its animations; the
// two shots; the cut-scene object, its black screen and its skip.

#include "tutorial/cut_scene.h"

#include <memory>

#include "engine/anim/skeleton.h"
#include "engine/core/engine.h"
#include "game/art/icons.h"
#include "game/menus/black_screen_fade.h"
#include "game/menus/bonaro_animation_manager.h"
#include "game/menus/quibbo_animation_manager.h"
#include "game/sound_recipes/game_sounds.h"
#include "kit/menu_binding.h"
#include "kit/widgets.h"

namespace quibbo {

namespace {
using widgets::Place;
namespace colour = widgets::colour;

constexpr float kFirstShot = 3.5f;
constexpr float kSecondShot = 3.8f;
constexpr float kFirstBlack = kFirstShot - 0.25f;  // darkest right at the cut
constexpr int kSortingOrder = 20;                  // above the tutorial's canvas
constexpr float kFloorTop = 1050.f;                // canvas units above the bottom

// ---- the hero as a skeleton: a soft yellow cube with two eyes and a smile

qb::AnimationCurve keys(std::vector<qb::Keyframe> k) {
    return qb::AnimationCurve(std::move(k));
}

std::shared_ptr<const qb::SkeletonData> heroSkeleton() {
    static const auto data = [] {
        auto d = std::make_shared<qb::SkeletonData>();
        const glm::vec4 yellow{1.f, 0.78f, 0.24f, 1.f}, ink = colour::kInk;
        d->bones = {
            {.name = "root"},
            // The body points up from the floor; a short, wide bar with round ends is the soft
            // cube. Its +x is up on the screen and its +y is to the left.
            {.name = "body",
             .parent = 0,
             .length = 60.f,
             .position = {0.f, 140.f},
             .rotation = 90.f,
             .width = 280.f,
             .colour = yellow},
            // Open eyes are short upright strokes; turned flat they are shut.
            {.name = "eyeL",
             .parent = 1,
             .length = 34.f,
             .position = {40.f, 55.f},
             .width = 22.f,
             .colour = ink},
            {.name = "eyeR",
             .parent = 1,
             .length = 34.f,
             .position = {40.f, -55.f},
             .width = 22.f,
             .colour = ink},
            {.name = "smile",
             .parent = 1,
             .length = 60.f,
             .position = {-30.f, 30.f},
             .rotation = -90.f,
             .width = 12.f,
             .colour = ink},
        };
        const auto breathe = qb::SkeletonAnimation{
            .name = "breathe",
            .duration = 2.4f,
            .timelines = {{.bone = "body",
                           .scaleX = keys({{0.f, 1.f}, {1.2f, 0.93f}, {2.4f, 1.f}}),
                           .scaleY = keys({{0.f, 1.f}, {1.2f, 1.05f}, {2.4f, 1.f}})}}};
        const auto asleep =
            qb::SkeletonAnimation{.name = "asleep",
                                  .duration = 1.f,
                                  .timelines = {{.bone = "eyeL",
                                                 .x = keys({{0.f, 17.f}, {1.f, 17.f}}),
                                                 .y = keys({{0.f, 17.f}, {1.f, 17.f}}),
                                                 .rotation = keys({{0.f, -90.f}, {1.f, -90.f}})},
                                                {.bone = "eyeR",
                                                 .x = keys({{0.f, 17.f}, {1.f, 17.f}}),
                                                 .y = keys({{0.f, 17.f}, {1.f, 17.f}}),
                                                 .rotation = keys({{0.f, -90.f}, {1.f, -90.f}})}}};
        const auto surprise = qb::SkeletonAnimation{
            .name = "surprise",
            .duration = 0.7f,
            .timelines = {{.bone = "body",
                           .x = keys({{0.f, 0.f}, {0.3f, 120.f}, {0.6f, 0.f}, {0.7f, 0.f}}),
                           .scaleY = keys({{0.f, 1.f}, {0.6f, 1.f}, {0.65f, 1.15f}, {0.7f, 1.f}})},
                          {.bone = "eyeL", .scaleX = keys({{0.f, 1.f}, {0.2f, 1.8f}, {0.7f, 1.f}})},
                          {.bone = "eyeR",
                           .scaleX = keys({{0.f, 1.f}, {0.2f, 1.8f}, {0.7f, 1.f}})}},
            .events = {{"boing", 0.05f}}};
        const auto bounce = qb::SkeletonAnimation{
            .name = "bounce",
            .duration = 0.6f,
            .timelines = {{.bone = "body", .x = keys({{0.f, 0.f}, {0.3f, 40.f}, {0.6f, 0.f}})}}};
        const auto blink = qb::SkeletonAnimation{
            .name = "blink",
            .duration = 2.5f,
            .timelines = {{.bone = "eyeL",
                           .scaleX = keys({{0.f, 1.f}, {2.3f, 1.f}, {2.4f, 0.05f}, {2.5f, 1.f}})},
                          {.bone = "eyeR",
                           .scaleX = keys({{0.f, 1.f}, {2.3f, 1.f}, {2.4f, 0.05f}, {2.5f, 1.f}})}}};
        d->animations = {breathe, asleep, surprise, bounce, blink};
        return d;
    }();
    return data;
}

// Still pictures drawn as bones too, so they darken with the black screen like the hero.
std::shared_ptr<const qb::SkeletonData> propSkeleton(bool cake) {
    static const auto data = [](bool withCake) {
        auto d = std::make_shared<qb::SkeletonData>();
        d->bones.push_back({.name = "root"});
        if (!withCake) {
            d->bones.push_back({.name = "moon",
                                .parent = 0,
                                .length = 1.f,
                                .width = 260.f,
                                .colour = {1.f, 0.96f, 0.8f, 1.f}});
            d->bones.push_back({.name = "shade",
                                .parent = 0,
                                .length = 1.f,
                                .position = {70.f, 50.f},
                                .width = 230.f,
                                .colour = {0.13f, 0.15f, 0.32f, 1.f}});
            return d;
        }
        const auto layer = [&](const char* name, float y, float width, float length,
                               glm::vec4 colour) {
            d->bones.push_back({.name = name,
                                .parent = 0,
                                .length = length,
                                .position = {-0.5f * length, y},
                                .width = width,
                                .colour = colour});
        };
        layer("plate", 10.f, 24.f, 380.f, {0.85f, 0.85f, 0.9f, 1.f});
        layer("sponge", 90.f, 130.f, 260.f, {0.93f, 0.55f, 0.45f, 1.f});
        layer("cream", 170.f, 50.f, 270.f, colour::kCream);
        layer("icing", 215.f, 60.f, 240.f, {1.f, 0.6f, 0.72f, 1.f});
        layer("cherry", 290.f, 70.f, 1.f, {0.9f, 0.15f, 0.25f, 1.f});
        return d;
    };
    static const auto moon = data(false), cakeData = data(true);
    return cake ? cakeData : moon;
}

qb::Skeleton& picture(qb::Transform& shot, std::string name, const Place& place, bool cake) {
    qb::GameObject& o = widgets::element(shot, std::move(name), place);
    auto& skeleton = o.addComponent<qb::Skeleton>();
    skeleton.data = propSkeleton(cake);
    skeleton.inInterface = true;
    return skeleton;
}

qb::Skeleton& hero(qb::Transform& shot, std::vector<BonaroTracks> tracks, float x) {
    qb::GameObject& o =
        widgets::element(shot, "Quibbo", Place::at({0.5f, 0.f}, {x, kFloorTop}, {}));
    auto& skeleton = o.addComponent<qb::Skeleton>();
    skeleton.data = heroSkeleton();
    skeleton.inInterface = true;
    auto& player = o.addComponent<BonaroAnimationManager>();
    player.isUI = true;
    player.bonaroTrack = std::move(tracks);
    return skeleton;
}

// ---- the shots

qb::GameObject& shot(qb::Transform& parent, std::string name, glm::vec4 sky, glm::vec4 floor,
                     std::string line, glm::vec4 ink) {
    qb::GameObject& s = widgets::element(parent, std::move(name), Place::fill());
    widgets::image(s.transform(), "Sky", Place::fill(), "", sky);
    widgets::image(s.transform(), "Floor", Place::at({0.5f, 0.f}, {0.f, 0.f}, {4000.f, kFloorTop}),
                   "", floor);
    widgets::caption(s.transform(), "Line", Place::at({0.5f, 1.f}, {0.f, -700.f}, {1200.f, 500.f}),
                     std::move(line), 100.f, ink);
    return s;
}

qb::GameObject& nightShot(qb::Transform& parent, std::vector<qb::Ref<qb::Skeleton>>& figures) {
    qb::GameObject& s =
        shot(parent, "Scene1", {0.13f, 0.15f, 0.32f, 1.f}, {0.36f, 0.25f, 0.36f, 1.f},
             "Late one night,\nthe kitchen was fast asleep...", colour::kCream);
    const glm::vec2 twinkles[] = {
        {-480.f, -260.f}, {420.f, -180.f}, {-150.f, -120.f}, {250.f, -360.f}};
    for (const glm::vec2 at : twinkles)
        widgets::image(s.transform(), "Twinkle", Place::at({0.5f, 1.f}, at, {70.f, 70.f}),
                       icon::kStarFilled, {1.f, 0.96f, 0.7f, 0.8f});
    figures.push_back(
        &picture(s.transform(), "Moon", Place::at({0.5f, 1.f}, {400.f, -420.f}, {}), false));
    figures.push_back(&hero(s.transform(), {{"breathe", 0, true}, {"asleep", 1, true}}, 0.f));
    return s;
}

qb::GameObject& wakeShot(qb::Transform& parent, QuibboAnimationManager& manager,
                         std::vector<qb::Ref<qb::Skeleton>>& figures) {
    qb::GameObject& s = shot(parent, "Scene2", colour::kCream, {1.f, 0.72f, 0.78f, 1.f},
                             "...until Quibbo smelled\nCAKE!", colour::kPink);
    // The bounce follows the surprise on the same track; the eyes blink on their own.
    qb::Skeleton& figure = hero(
        s.transform(), {{"surprise", 0, false}, {"bounce", 0, true}, {"blink", 1, true}}, -280.f);
    const qb::Ref<QuibboAnimationManager> owner = &manager;
    figure.addEventListener([owner](const qb::TrackEntry&, const qb::SkeletonEvent& event) {
        if (owner && event.name == "boing") owner->PlayAudio(gameSound(GameSound::StarChime));
    });
    figures.push_back(&figure);
    figures.push_back(
        &picture(s.transform(), "Cake", Place::at({0.5f, 0.f}, {300.f, kFloorTop}, {}), true));
    return s;
}
}  // namespace

// ---- the cut-scene

QuibboAnimationManager& buildCutScene(qb::Scene& scene, std::function<void()> onFinished) {
    qb::GameObject& ui = widgets::canvas(scene, "CutScene_Canvas", kSortingOrder);
    qb::GameObject& cut = widgets::element(ui.transform(), "CutScene", Place::fill());
    cut.addComponent<qb::AudioSource>();
    auto& manager = cut.addComponent<QuibboAnimationManager>();

    std::vector<qb::Ref<qb::Skeleton>> figures;
    qb::GameObject& first = nightShot(cut.transform(), figures);
    qb::GameObject& second = wakeShot(cut.transform(), manager, figures);
    second.setActive(false);

    // A tap anywhere skips; the button is under the black screen, which takes no touches.
    qb::Image& tapArea =
        widgets::image(cut.transform(), "SkipArea", Place::fill(), "", glm::vec4(0.f), true);
    auto& skip = tapArea.gameObject().addComponent<qb::Button>();
    widgets::bindClick(skip, manager, &QuibboAnimationManager::Skip);
    widgets::badge(cut.transform(), "SkipHint",
                   Place::at({0.5f, 0.f}, {0.f, 130.f}, {520.f, 120.f}), "Tap to skip", 56.f,
                   {0.231f, 0.184f, 0.290f, 0.6f}, false);

    qb::Image& black = widgets::image(ui.transform(), "BlackScreen", Place::fill(), "",
                                      glm::vec4(0.f, 0.f, 0.f, 1.f));
    auto& fade = black.gameObject().addComponent<BlackScreenFade>();
    fade.darkens = figures;
    black.gameObject().setActive(false);

    manager.Scene1 = &first;
    manager.Scene2 = &second;
    manager.blackScreen = &black.gameObject();
    manager.transation1 = kFirstShot;
    manager.transation2 = kSecondShot;
    manager.blackScreenTransaction = kFirstBlack;
    const qb::Ref<qb::GameObject> canvas = &ui;
    const qb::Ref<qb::GameObject> content = &cut;
    const qb::Ref<BlackScreenFade> lastFade = &fade;
    manager.onFinished = [canvas, content, lastFade, done = std::move(onFinished)] {
        if (done) done();
        if (content) {
            for (const char* name : {"SkipArea", "SkipHint"})
                if (qb::Transform* t = content->transform().find(name))
                    t->gameObject().setActive(false);
        }
        // The canvas goes once the last black screen has cleared.
        if (canvas && lastFade) canvas->engine().destroy(*canvas, 2.0 * lastFade->fadeSeconds);
    };
    return manager;
}

}  // namespace quibbo

// The tutorial's stage: camera, table, hero, pointer and the showcase objects.
#include "tutorial/tutorial_showcase.h"

#include <memory>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "game/level/quibbo.h"
#include "kit/menu_props.h"

namespace quibbo::tutorial {

namespace {
// The tutorial's pointer positions are written for a table about 1.3 units across and a
// pointer 0.73 above it; here the floor plan grows threefold and the height less, so that the
// pointer hovers just over the showcase objects.
constexpr glm::vec3 kShowcaseScale{3.f, 2.f, 3.f};
constexpr glm::vec3 kPointerOverHero{0.f, 0.8f, 0.f};
constexpr glm::vec4 kPointerPink{1.f, 0.36f, 0.62f, 1.f};

// Where a target stands: on the table under the pointer position written for it.
glm::vec3 under(glm::vec3 pointerPosition) {
    return {pointerPosition.x * kShowcaseScale.x, 0.f, pointerPosition.z * kShowcaseScale.z};
}

// A gem pointing both ways along its z axis: it reads as "here" in every orientation the
// tutorial gives the pointer, all of which stand that axis upright. Drawn under the showcase's
// scale, it is made tall so that it ends up slender.
std::shared_ptr<const qb::Mesh> gemMesh() {
    static const auto mesh = [] {
        qb::Mesh gem;
        constexpr float kHalfLength = 0.19f;
        const qb::Mesh half = qb::coneMesh(0.05f, kHalfLength, 6, kPointerPink);
        const glm::mat4 toZ = glm::rotate(glm::mat4(1.f), glm::radians(90.f), {1.f, 0.f, 0.f});
        gem.append(half, glm::translate(toZ, {0.f, kHalfLength * 0.5f, 0.f}));
        gem.append(half, glm::translate(glm::rotate(toZ, glm::radians(180.f), {1.f, 0.f, 0.f}),
                                        {0.f, kHalfLength * 0.5f, 0.f}));
        return std::make_shared<const qb::Mesh>(std::move(gem));
    }();
    return mesh;
}

// A small white cloud of steam.
std::shared_ptr<const qb::Mesh> steamPuffMesh() {
    static const auto mesh =
        std::make_shared<const qb::Mesh>(qb::sphereMesh(0.09f, 8, 12, {1.f, 1.f, 1.f, 1.f}));
    return mesh;
}

qb::GameObject& hidden(qb::GameObject& o) {
    o.setActive(false);
    return o;
}
}  // namespace

Showcase buildStage(qb::Scene& scene) {
    // Looking along −x and down, like a level's camera.
    menu_props::camera(scene, {5.6f, 9.2f, 0.f}, {-0.1f, 0.f, 0.f}, 44.f);
    qb::GameObject& stage = scene.createObject("TutorialStage");
    qb::Transform& t = stage.transform();
    constexpr int kHalfX = 2, kHalfZ = 1;  // cells either side of the middle one
    menu_props::checkedCloth(t, "TutorialTable", kHalfX, kHalfZ, {1.f, 0.8f, 0.55f, 1.f},
                             {1.f, 0.96f, 0.91f, 1.f});

    // The face (−z) turned towards the camera (+x).
    qb::GameObject& hero = menu_props::hero(t, "Quibbo", glm::vec3(0.f), -90.f);
    hero.setTag("Player");
    // Only the tutorial's own reader moves the hero, so that a swipe counts once.
    auto& quibbo = hero.addComponent<Quibbo>();
    quibbo.detectSwipeOnlyAfterRelease = true;
    // No roll starts from an edge cell: the hero stays on this small table.
    quibbo.tableLimits = {kHalfX - 0.5f, kHalfZ - 0.5f};

    qb::GameObject& showcase = scene.createObject("Showcase", &t);
    showcase.transform().setLocalScale(kShowcaseScale);
    qb::GameObject& pointer = scene.createObject("Pointer", &showcase.transform());
    pointer.transform().setLocalPosition(kPointerOverHero);
    pointer.transform().setLocalEulerAngles({90.f, 0.f, 0.f});
    auto& gem = pointer.addComponent<qb::MeshRenderer>();
    gem.mesh = gemMesh();
    gem.material.emission = 0.35f;
    gem.castShadow = false;

    qb::GameObject& cake =
        menu_props::prop(t, "Cake", KitchenMesh::Cake, under({-0.537f, 0.f, 0.f}), -90.f, 1.1f);
    qb::GameObject& stars = scene.createObject("Stars", &t);
    stars.transform().setLocalPosition(under({0.67372f, 0.f, -0.12f}));
    for (int i = 0; i < 3; ++i)
        menu_props::prop(stars.transform(), "Star", KitchenMesh::Star,
                         {0.f, 0.55f, (i - 1) * 0.75f}, 90.f, 0.55f);
    qb::GameObject& ant =
        menu_props::prop(t, "Ant", KitchenMesh::Ant, under({-0.536f, 0.f, -0.12f}), 0.f, 1.2f);
    qb::GameObject& mixer =
        menu_props::prop(t, "Mixer", KitchenMesh::Mixer, under({0.645f, 0.f, -0.1f}), -90.f);
    // The kettle of the levels, its lid tipped up by the steam it puffs.
    qb::GameObject& kettle = menu_props::prop(t, "Kettle", KitchenMesh::Kettle,
                                              under({-0.134f, 0.f, -0.03f}), -90.f, 0.9f);
    qb::GameObject& lid = menu_props::prop(kettle.transform(), "KettleLid", KitchenMesh::KettleLid,
                                           kKettleLidPosition + glm::vec3(0.f, 0.08f, 0.f));
    lid.transform().setLocalEulerAngles({0.f, 0.f, 25.f});
    qb::GameObject& steam = scene.createObject("Steam", &kettle.transform());
    steam.transform().setLocalPosition(kKettleSpoutTip + glm::vec3(0.1f, 0.1f, 0.f));
    for (int puff = 0; puff < 3; ++puff) {
        const float k = static_cast<float>(puff);
        qb::GameObject& cloud = scene.createObject("SteamPuff", &steam.transform());
        cloud.transform().setLocalPosition({0.1f * k, 0.18f * k, 0.f});
        auto& look = cloud.addComponent<qb::MeshRenderer>();
        look.mesh = steamPuffMesh();
        look.material.emission = 0.5f;  // lit from within, as steam reads
        look.castShadow = false;
        cloud.transform().setLocalScale(glm::vec3(1.f + 0.35f * k));
    }

    return {hero, pointer, hidden(cake), hidden(stars), hidden(ant), hidden(mixer), hidden(kettle)};
}

}  // namespace quibbo::tutorial

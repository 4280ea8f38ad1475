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

// A soup pot: a red pot with handles and orange soup showing.
std::shared_ptr<const qb::Mesh> potMesh() {
    static const auto mesh = [] {
        const glm::vec4 red{0.93f, 0.33f, 0.33f, 1.f};
        const glm::vec4 soup{1.f, 0.62f, 0.25f, 1.f};
        qb::Mesh pot = qb::cylinderMesh(0.36f, 0.5f, 24, red);
        auto at = [](glm::vec3 p) { return glm::translate(glm::mat4(1.f), p); };
        pot.append(qb::torusMesh(0.36f, 0.04f, 24, 8, red), at({0.f, 0.25f, 0.f}));
        pot.append(qb::cylinderMesh(0.33f, 0.02f, 24, soup), at({0.f, 0.22f, 0.f}));
        pot.append(qb::boxMesh({0.14f, 0.06f, 0.1f}, red), at({0.43f, 0.16f, 0.f}));
        pot.append(qb::boxMesh({0.14f, 0.06f, 0.1f}, red), at({-0.43f, 0.16f, 0.f}));
        for (qb::Vertex& v : pot.vertices) v.position.y += 0.25f;  // stand on the origin
        return std::make_shared<const qb::Mesh>(std::move(pot));
    }();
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
    const glm::vec3 hot = under({-0.134f, 0.f, -0.03f});
    qb::GameObject& coffee = menu_props::prop(t, "Coffee", KitchenMesh::CoffeeCup,
                                              hot + glm::vec3(0.f, 0.f, -0.7f), -60.f, 1.2f);
    qb::GameObject& pot = scene.createObject("BoilingPot", &t);
    pot.transform().setLocalPosition(hot + glm::vec3(0.f, 0.f, 0.7f));
    pot.addComponent<qb::MeshRenderer>().mesh = potMesh();

    return {hero,        pointer,       hidden(cake),   hidden(stars),
            hidden(ant), hidden(mixer), hidden(coffee), hidden(pot)};
}

}  // namespace quibbo::tutorial

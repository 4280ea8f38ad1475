// The runner's layer and object templates: shapes, sizes, colliders and behaviour.
#include "runner/runner_track.h"

#include <memory>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/physics/box_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "game/art/kitchen_meshes.h"
#include "game/level/enemy.h"
#include "game/level/jam.h"
#include "game/level/linear_move_manager.h"
#include "game/runner/endless_runner_star.h"
#include "game/runner/runner_hazard.h"

namespace quibbo::runner_track {

namespace {
constexpr float kLaneZ = 0.5f;
constexpr float kAntSpeed = 0.45f;  // units a second across the lanes
constexpr glm::vec4 kSlab{0.99f, 0.86f, 0.70f, 1.f};
constexpr glm::vec4 kLaneLine{0.93f, 0.62f, 0.55f, 1.f};
constexpr glm::vec4 kRim{0.78f, 0.52f, 0.36f, 1.f};

qb::MeshRenderer& look(qb::GameObject& o, std::shared_ptr<const qb::Mesh> mesh,
                       glm::vec4 tint = glm::vec4(1.f)) {
    auto& renderer = o.addComponent<qb::MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.material.colour = tint;
    return renderer;
}

// A template's root: its size in world units (the layer counters its own scale) and its foot
// on the slab's top (local y 0.5 of the layer's unit box, plus `lift` in world units).
qb::GameObject& root(qb::Scene& scene, qb::Transform& holder, const char* name, float size,
                     float lift = 0.f) {
    qb::GameObject& o = scene.createObject(name, &holder);
    o.transform().setLocalScale(glm::vec3(size));
    o.transform().setLocalPosition({0.f, 0.5f + lift / kLayerScale.y, 0.f});
    return o;
}

// A trigger around the look, in the root's units (the kitchen meshes are about one unit).
void triggerBox(qb::GameObject& o, glm::vec3 size, glm::vec3 centre) {
    auto& box = o.addComponent<qb::BoxCollider>();
    box.size = size;
    box.center = centre;
    box.isTrigger = true;
}

// The spatula's mesh pivots at the handle's end; on the track it lies centred on its spot.
std::shared_ptr<const qb::Mesh> centredSpatula() {
    static const auto mesh = [] {
        auto m = std::make_shared<qb::Mesh>();
        m->append(*kitchenMesh(KitchenMesh::Spatula),
                  glm::translate(glm::mat4(1.f), glm::vec3(-0.5f, 0.f, 0.f)));
        return std::shared_ptr<const qb::Mesh>(std::move(m));
    }();
    return mesh;
}

// The slab with its lane lines and a rim along each side, in the layer's unit box: one mesh,
// so a layer is one object to move, draw and test for sight.
std::shared_ptr<const qb::Mesh> slabMesh() {
    static const auto mesh = [] {
        auto m = std::make_shared<qb::Mesh>(qb::boxMesh(glm::vec3(1.f), kSlab));
        const float laneLocal = kLaneZ / kLayerScale.z;
        for (float z : {-0.5f * laneLocal, 0.5f * laneLocal})
            m->append(qb::boxMesh({0.995f, 0.06f, 0.016f}, kLaneLine),
                      glm::translate(glm::mat4(1.f), glm::vec3(0.f, 0.52f, z)));
        for (float z : {-0.5f, 0.5f})
            m->append(qb::boxMesh({0.995f, 0.8f, 0.04f}, kRim),
                      glm::translate(glm::mat4(1.f), glm::vec3(0.f, 0.9f, z)));
        return std::shared_ptr<const qb::Mesh>(std::move(m));
    }();
    return mesh;
}

// `what` names it for the hit moment ("a mixer").
qb::GameObject& obstacle(qb::Scene& scene, qb::Transform& holder, const char* name,
                         const char* what, KitchenMesh mesh, float size,
                         const char* tag = "Untagged") {
    qb::GameObject& o = root(scene, holder, name, size);
    o.setTag(tag);
    look(o, mesh == KitchenMesh::Spatula ? centredSpatula() : kitchenMesh(mesh));
    triggerBox(o, {0.8f, 0.9f, 0.8f}, {0.f, 0.45f, 0.f});
    o.addComponent<Enemy>();
    o.addComponent<RunnerHazard>().what = what;
    return o;
}
}  // namespace

Templates addObjectTemplates(qb::Scene& scene, qb::Transform& holder) {
    Templates t;
    t.kinds[0] =
        &obstacle(scene, holder, "Spatula", "a spatula", KitchenMesh::Spatula, 0.42f, "Spatula");
    t.kinds[1] = &obstacle(scene, holder, "Mixer", "a mixer", KitchenMesh::Mixer, 0.36f, "Mixer");
    t.kinds[2] = &obstacle(scene, holder, "BoilingPot", "a kettle", KitchenMesh::Kettle, 0.34f);
    t.kinds[3] =
        &obstacle(scene, holder, "CoffeeCup", "a hot coffee", KitchenMesh::CoffeeCup, 0.32f);
    qb::GameObject& ant = obstacle(scene, holder, "Ant", "an ant", KitchenMesh::Ant, 0.3f);
    ant.addComponent<LinearMoveManager>()._Speed = kAntSpeed;
    t.kinds[4] = &ant;

    qb::GameObject& jam = root(scene, holder, "JamDrop", 0.42f);
    look(jam, kitchenMesh(KitchenMesh::JamPuddle)).castShadow = false;
    triggerBox(jam, {0.9f, 1.2f, 0.9f}, {0.f, 0.6f, 0.f});
    jam.addComponent<Jam>();
    t.kinds[5] = &jam;

    qb::GameObject& star = root(scene, holder, "RunnerStar", 0.24f, 0.2f);
    qb::MeshRenderer& shine = look(star, kitchenMesh(KitchenMesh::Star));
    shine.material.emission = 0.35f;
    triggerBox(star, glm::vec3(1.2f), glm::vec3(0.f));
    star.addComponent<EndlessRunnerStar>();
    t.kinds[6] = &star;
    return t;
}

qb::GameObject& addStartPad(qb::Scene& scene, qb::Transform& parent, float length) {
    qb::GameObject& pad = scene.createObject("StartPad", &parent);
    pad.transform().setLocalScale({length, kLayerScale.y, kLayerScale.z});
    pad.transform().setLocalPosition({0.5f * (kLayerScale.x + length), 0.f, 0.f});
    look(pad, slabMesh()).castShadow = false;
    return pad;
}

qb::GameObject& addLayer(qb::Scene& scene, qb::Transform& parent, const Templates& templates,
                         const char* name) {
    qb::GameObject& layer = scene.createObject(name, &parent);
    layer.transform().setLocalScale(kLayerScale);
    look(layer, slabMesh()).castShadow = false;
    // Tall enough that a hop never leaves it: the hero enters each layer once.
    auto& volume = layer.addComponent<qb::BoxCollider>();
    volume.size = {1.f, 15.f, 1.f};
    volume.center = {0.f, 7.f, 0.f};
    volume.isTrigger = true;

    auto& filler = layer.addComponent<Layer>();
    qb::Ref<qb::GameObject>* fields[] = {&filler.spatula, &filler.mixer, &filler.bilingpot,
                                         &filler.coffe,   &filler.ant,   &filler.jamDrop,
                                         &filler.star};
    for (int kind = 0; kind <= Layer::kStar; ++kind) *fields[kind] = templates.kinds[kind];
    const float laneLocal = kLaneZ / kLayerScale.z;
    for (int i = 0; i < Layer::kSpots / 2; ++i) {
        const float x = 0.4f - 0.1f * static_cast<float>(i);
        filler._Rigions[i].position = {x, -laneLocal};
        filler._Rigions[i + Layer::kSpots / 2].position = {x, laneLocal};
    }
    return layer;
}

}  // namespace quibbo::runner_track

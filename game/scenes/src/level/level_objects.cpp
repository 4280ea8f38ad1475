// A level object: camera, table, hero, pickups and hazards.
#include "level/level_objects.h"

#include <algorithm>
#include <map>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/ui_system.h"
#include "game/art/kitchen_meshes.h"
#include "game/content/hint_timetable.h"
#include "game/level/cake.h"
#include "game/level/camera_follwer.h"
#include "game/level/enemy.h"
#include "game/level/hero_fall.h"
#include "game/level/hero_squash.h"
#include "game/level/hint_ghost.h"
#include "game/level/quibbo.h"
#include "game/level/star.h"
#include "game/scenes/solution_replay.h"
#include "level/hazard_marks.h"
#include "level/level_camera.h"
#include "level/level_parts.h"
#include "level/level_props.h"
#include "level/level_table.h"
#include "level/prop_animations.h"

namespace quibbo {

namespace {
constexpr glm::vec4 kBackground{1.f, 0.957f, 0.878f, 1.f};  // cream
constexpr glm::vec4 kSkyTop{0.992f, 0.859f, 0.855f, 1.f};   // a blush towards the top
constexpr float kHeroColliderSide = 0.9f;
constexpr glm::vec4 kGhostColour{0.75f, 0.9f, 1.f, 0.4f};  // a pale blue, see-through

// The hero: a soft cube with eyes, rolled by its own script; its body is kinematic on the
// table and falls once a roll leaves it over none (HeroFall).
void addHero(qb::Transform& level, GridCell start) {
    qb::GameObject& hero = child(level, "Quibbo", cellCentre(start, 0.5f), "Player");
    hero.transform().setLocalRotation(facingCamera());
    // The look lives on a child so that it can wobble while the collider keeps its size.
    qb::GameObject& look = child(hero.transform(), "Body", glm::vec3(0.f));
    look.addComponent<qb::MeshRenderer>().mesh = kitchenMesh(KitchenMesh::Hero);
    look.addComponent<HeroSquash>();
    for (const glm::vec3& at : kHeroEyePositions)
        child(look.transform(), "Eye", at).addComponent<qb::MeshRenderer>().mesh =
            kitchenMesh(KitchenMesh::HeroEye);
    // A little narrower than a cell, so that a one-cell hole between two table tops lets it
    // drop instead of wedging it between them; the rolls turn on the mesh's edges, not this.
    hero.addComponent<qb::BoxCollider>().size = glm::vec3(kHeroColliderSide);
    hero.addComponent<qb::Rigidbody>().isKinematic = true;
    hero.addComponent<Quibbo>();
    hero.addComponent<HeroFall>();
}

// The hint: a see-through hero with no body, walking the level's own solution (HintGhost) on the
// replay rule's timetable, in step with the timed props. Where it rolls onto a button, the rings
// of that button and what it drives light up.
void addHintGhost(qb::Transform& level, const LevelLayout& layout, const BuiltProps& props) {
    const glm::vec3 start = cellCentre(layout.hero, 0.5f);
    qb::GameObject& ghost = child(level, "HintGhost", start);
    ghost.transform().setLocalRotation(facingCamera());
    qb::GameObject& look = child(ghost.transform(), "Look", glm::vec3(0.f));
    auto& body = look.addComponent<qb::MeshRenderer>();
    body.mesh = kitchenMesh(KitchenMesh::Hero);
    body.material.colour = kGhostColour;
    body.castShadow = false;
    for (const glm::vec3& at : kHeroEyePositions) {
        auto& eye = child(look.transform(), "Eye", at).addComponent<qb::MeshRenderer>();
        eye.mesh = kitchenMesh(KitchenMesh::HeroEye);
        eye.material.colour = kGhostColour;
        eye.castShadow = false;
    }
    auto& hint = ghost.addComponent<HintGhost>();
    hint.look = look;
    hint.start = start;
    hint.moveSeconds = static_cast<float>(kReplayMoveTime);
    std::map<std::size_t, std::size_t> readerOf;  // a layout prop's index in hint.timedProps
    for (const auto& [prop, phase] : props.phases) {
        readerOf[prop] = hint.timedProps.size();
        hint.timedProps.push_back(phase);
    }
    for (const HintMove& move : hintTimetable(layout, kReplayMoveTime)) {
        HintGhost::Stop& stop = hint.route.emplace_back();
        stop.position = cellCentre(move.to, 0.5f);
        stop.waitBefore = move.waitBefore;
        stop.freshSeconds = kReplayLead + move.replaySeconds;
        for (std::size_t prop : move.inStepWith)
            if (const auto reader = readerOf.find(prop); reader != readerOf.end())
                stop.inStepWith.push_back(reader->second);
        if (const auto pressed = props.rings.find(move.to); pressed != props.rings.end())
            stop.pulses = pressed->second;
    }
}

void addStar(qb::Transform& level, GridCell cell) {
    qb::GameObject& star = child(level, "Star", cellCentre(cell, 0.5f));
    model(star, KitchenMesh::Star, 0.75f, true);
    trigger(star, glm::vec3(0.f));
    star.addComponent<Star>();
}

qb::GameObject& addCake(qb::Transform& level, GridCell cell) {
    qb::GameObject& cake = child(level, "Cake", cellCentre(cell, 0.f), "Quibbly Cake");
    model(cake, KitchenMesh::Cake, 0.9f);
    trigger(cake, {0.f, 0.5f, 0.f});
    cake.addComponent<Cake>();
    return cake;
}

void addMixer(qb::Transform& level, GridCell cell) {
    qb::GameObject& mixer = child(level, "Mixer", cellCentre(cell, 0.f), "Mixer");
    model(mixer, KitchenMesh::Mixer, 0.95f);
    trigger(mixer, {0.f, 0.5f, 0.f});
    mixer.addComponent<Enemy>().cause = DeathCause::Whisk;
}

// The spatulas wave on one holder, whose animator a button that lowers the cake halts.
qb::GameObject* addSpatulas(qb::Transform& level, const std::vector<GridCell>& cells) {
    if (cells.empty()) return nullptr;
    qb::GameObject& holder = child(level, "Spatulas", glm::vec3(0.f));
    for (std::size_t i = 0; i < cells.size(); ++i) {
        qb::GameObject& spatula = child(holder.transform(), "Spatula" + std::to_string(i),
                                        cellCentre(cells[i], 0.f), "Spatula");
        model(spatula, KitchenMesh::Spatula, 0.95f);
        trigger(spatula, {0.f, 0.5f, 0.f});
    }
    holder.addComponent<qb::Animator>().controller =
        prop_animations::spatulas(static_cast<int>(cells.size()));
    return &holder;
}

// The screen the level is loaded on; a phone keeps its orientation while it plays.
glm::vec2 currentScreen(const qb::Engine& engine) {
    if (const auto* ui = engine.findSystem<qb::UiSystem>()) return ui->screenSize();
    return kFramingScreen;
}

// The level's camera, framed on its table for the screen's shape; the follower keeps that framing
// around the hero once an enemy's touch switches it on.
void addCamera(qb::Transform& level, const LevelLayout* layout) {
    qb::GameObject& object = child(level, "Main Camera", glm::vec3(0.f), "MainCamera");
    auto& camera = object.addComponent<qb::Camera>();
    camera.clearColour = kBackground;
    camera.skyTopColour = kSkyTop;
    glm::vec2 lo(-kTableHalfSize), hi(kTableHalfSize);
    if (layout && !layout->table.empty()) {
        lo = hi = {float(layout->table.front().x), float(layout->table.front().z)};
        for (const GridCell& c : layout->table) {
            lo = glm::min(lo, glm::vec2(c.x, c.z));
            hi = glm::max(hi, glm::vec2(c.x, c.z));
        }
    }
    const glm::vec3 lookingAt = frameTable(camera, lo, hi, currentScreen(object.engine()));
    auto& follower = object.addComponent<CameraFollwer>();
    follower.offset = object.transform().position() - lookingAt;
    follower.offset.y = 0.f;
}

// Catches whatever falls off the level's table or through one of its holes, wherever it lands.
void addFloor(qb::Transform& level, const LevelLayout* layout) {
    qb::GameObject& floor = child(level, "floor", {0.f, -4.f, 0.f});
    auto& box = floor.addComponent<qb::BoxCollider>();
    box.size = {80.f, 2.f, 80.f};
    box.isTrigger = true;
    auto& catcher = floor.addComponent<Enemy>();
    if (layout)
        for (const GridCell& c : tableHoles(layout->table)) catcher.holes.push_back({c.x, c.z});
}
}  // namespace

qb::GameObject& buildLevelObject(qb::Scene& scene, int levelNumber, const LevelLayout* layout) {
    qb::GameObject& level = scene.createObject("Level" + std::to_string(levelNumber));
    qb::Transform& t = level.transform();
    addCamera(t, layout);
    addFloor(t, layout);
    if (layout) {
        buildTable(t, layout->table);
        for (const GridCell& c : layout->stars) addStar(t, c);
        for (const GridCell& c : layout->mixers) addMixer(t, c);
        qb::GameObject* spatulas = addSpatulas(t, layout->spatulas);
        const BuiltProps props = addProps(t, *layout, addCake(t, layout->cake), spatulas);
        addHazardMarks(t, *layout, props.strikers);
        addHero(t, layout->hero);
        addHintGhost(t, *layout, props);
    }
    level.setActive(false);
    return level;
}

}  // namespace quibbo

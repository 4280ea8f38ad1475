// Sections: helpers; one builder per prop kind; the wiring of the buttons; addProps.
#include "level/level_props.h"

#include <cmath>
#include <iterator>
#include <map>

#include "engine/anim/animator.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "game/level/ball_roller.h"
#include "game/level/button_animated.h"
#include "game/level/cake_vertical_mover.h"
#include "game/level/click_button_run_animation.h"
#include "game/level/door_blocker.h"
#include "game/level/enemy.h"
#include "game/level/jam.h"
#include "game/level/kettle.h"
#include "game/level/kettle_animation.h"
#include "game/level/knife_manager.h"
#include "game/level/linear_move_manager.h"
#include "game/level/micro_wave_door_manager.h"
#include "game/level/mixers_animation_manager.h"
#include "game/level/orange_button.h"
#include "game/level/plate.h"
#include "game/level/push_animated_button.h"
#include "game/level/toast.h"
#include "game/level/toaster_button_manager.h"
#include "game/level/water_skin.h"
#include "level/level_parts.h"
#include "level/prop_animations.h"
#include "level/prop_effects.h"

namespace quibbo {

namespace {

constexpr glm::vec4 kBurner{0.23f, 0.18f, 0.29f, 1.f};
constexpr glm::vec4 kJamGloss{0.86f, 0.1f, 0.28f, 1.f};
constexpr glm::vec4 kWood{0.72f, 0.5f, 0.32f, 1.f};
constexpr glm::vec4 kSteel{0.82f, 0.85f, 0.9f, 1.f};
constexpr glm::vec4 kTeapotGlaze{0.36f, 0.7f, 0.74f, 1.f};  // apart from the kettle's enamel
constexpr glm::vec4 kWater{0.36f, 0.62f, 0.95f, 0.8f};
constexpr glm::vec4 kBowlGlass{0.8f, 0.92f, 1.f, 0.4f};
constexpr glm::vec4 kBallRed{0.93f, 0.33f, 0.3f, 1.f};
// The cake on its stand: high until its button is held, then down on a short stand, reached
// only while the stand is lower than the hero's middle (the hero's roll looks for obstacles
// there). It sinks in about a second and rises as fast.
constexpr float kCakeHigh = 1.2f;
constexpr float kCakeLow = 0.15f;
constexpr float kCakeSpeed = 1.05f;
constexpr float kStandTuck = 0.2f;  // the stand's top, hidden inside the cake
// With the stand's scale spread of 1/3.2, the stand sinks exactly as fast as the cake (and rises
// a little slower, as CakeVerticalMover has it).
constexpr float kStandScaleSpread = 1.f / 3.2f;
constexpr glm::vec3 kHeroFlungScale{1.f, 0.84f, 1.f};  // the plate's squash, for a unit hero
constexpr const char* kObstacle = "Obstacle";          // what the hero cannot roll into
constexpr float kDoorScale = 1.3f;                     // the microwave door, as wide as a cell
// Each button and what it drives share a ring of one colour, so a player sees which button
// does what (two buttons on a table get two colours).
constexpr glm::vec4 kLinkColours[] = {{1.f, 0.784f, 0.239f, 1.f},
                                      {0.361f, 0.686f, 0.949f, 1.f},
                                      {0.647f, 0.549f, 0.929f, 1.f},
                                      {0.302f, 0.788f, 0.647f, 1.f}};

// The turn that points a mesh's +x (a kettle's spout, a toaster's slot) along `facing`.
glm::quat towards(Move facing) {
    const GridCell d = rolledCell({0, 0}, facing);
    return glm::angleAxis(std::atan2(-float(d.z), float(d.x)), glm::vec3(0.f, 1.f, 0.f));
}

qb::Animator& animator(qb::GameObject& o, std::shared_ptr<const qb::AnimatorController> c) {
    auto& a = o.addComponent<qb::Animator>();
    a.controller = std::move(c);
    return a;
}

// A harmful volume: the hero's "Mixer" contact loses the level by `cause`, the enemy zooms the
// camera.
void deadly(qb::GameObject& o, glm::vec3 center, glm::vec3 size, DeathCause cause) {
    o.setTag("Mixer");
    trigger(o, center, size);
    o.addComponent<Enemy>().cause = cause;
}

void solid(qb::GameObject& o, glm::vec3 size) {
    auto& box = o.addComponent<qb::BoxCollider>();
    box.size = size;
    box.center = {0.f, size.y * 0.5f, 0.f};
}

qb::MeshRenderer& draw(qb::GameObject& o, qb::Mesh mesh) {
    auto& r = o.addComponent<qb::MeshRenderer>();
    r.mesh = std::make_shared<const qb::Mesh>(std::move(mesh));
    return r;
}

qb::GameObject& linkRing(qb::Transform& level, GridCell cell, glm::vec4 colour) {
    qb::GameObject& ring = child(level, "LinkRing", cellCentre(cell, 0.015f));
    draw(ring, qb::torusMesh(0.45f, 0.045f, 40, 6, colour)).castShadow = false;
    return ring;
}

const PropLayout* propOf(const LevelLayout& layout, char symbol) {
    for (const PropLayout& p : layout.props)
        if (p.symbol == symbol) return &p;
    return nullptr;
}

// ---- one builder per prop kind

// What the hint reads of a timed prop's rhythm; a shut lid, a resting whisk once it is gone.
template <class Timed>
std::function<TimedPhase()> phaseOf(Timed& prop) {
    return [timed = qb::Ref<Timed>(prop)] { return timed ? timed->phase() : TimedPhase{}; };
}

std::function<TimedPhase()> addKettle(qb::Transform& level, const PropLayout& p) {
    qb::GameObject& kettle = child(level, "Kettle", cellCentre(p.cell(), 0.f), kObstacle);
    qb::GameObject& body = model(kettle, KitchenMesh::Kettle, 0.8f, false, towards(p.facing));
    child(body.transform(), "Lid", kKettleLidPosition).addComponent<qb::MeshRenderer>().mesh =
        kitchenMesh(KitchenMesh::KettleLid);
    solid(kettle, {0.8f, 0.8f, 0.8f});
    // The steam hangs over the cell in front of the spout, exactly while it hurts there.
    qb::GameObject& steam = child(level, "Steam", cellCentre(p.front(), 0.f));
    deadly(steam, {0.f, 0.5f, 0.f}, glm::vec3(kPickupTrigger), DeathCause::Steam);
    qb::GameObject& cloud = child(steam.transform(), "SteamCloud", {0.f, 0.2f, 0.f});
    auto& puff = prop_effects::steam(cloud);
    auto& lid = kettle.addComponent<KettleAnimation>();
    animator(kettle, prop_animations::kettle(p.closed));
    lid.openTime = p.open;
    lid.closeTime = p.closed;
    lid.smoke = puff;
    lid.steamColider = steam;
    return phaseOf(lid);
}

std::function<TimedPhase()> addMixer(qb::Transform& level, const PropLayout& p) {
    qb::GameObject& mixer = child(level, "TimedMixer", cellCentre(p.cell(), 0.f));
    model(mixer, KitchenMesh::Mixer, 0.95f, false, towards(p.facing));
    // The whisk spins above the cell in front. Its volume is the first box collider under the
    // mixer, the one MixersAnimationManager switches; the body's comes after it.
    const GridCell f = p.front();
    qb::GameObject& blades = child(mixer.transform(), "Blades",
                                   glm::vec3(f.x - p.cell().x, 0.f, f.z - p.cell().z), "Mixer");
    qb::GameObject& whisk = child(blades.transform(), "Whisk", {0.f, 0.95f, 0.f});
    whisk.transform().setLocalScale(glm::vec3(2.2f));
    whisk.addComponent<qb::MeshRenderer>().mesh = kitchenMesh(KitchenMesh::MixerWhisk);
    trigger(blades, {0.f, 0.5f, 0.f});
    blades.addComponent<Enemy>().cause = DeathCause::Whisk;
    solid(child(mixer.transform(), "Body", glm::vec3(0.f), kObstacle), {0.8f, 0.8f, 0.8f});
    auto& spin = mixer.addComponent<MixersAnimationManager>();
    spin.runningType = 1;
    spin.waitTime = p.every;
    animator(mixer, prop_animations::mixer(p.every));
    return phaseOf(spin);
}

qb::Animator& addDoor(qb::Transform& level, const PropLayout& p, bool toggled) {
    qb::GameObject& door = child(level, "Door", cellCentre(p.cell(), 0.f), kObstacle);
    // The panel faces the camera across the cell, hinged at its left, and swings away.
    qb::GameObject& hinge = child(door.transform(), "Hinge", {0.f, 0.f, -0.47f});
    qb::GameObject& panel = child(hinge.transform(), "Model", glm::vec3(0.f));
    panel.transform().setLocalRotation(facingCamera());
    panel.transform().setLocalScale(glm::vec3(kDoorScale));
    panel.addComponent<qb::MeshRenderer>().mesh = kitchenMesh(KitchenMesh::MicrowaveDoor);
    // The whole cell is shut while the door is, from whichever side the hero comes.
    solid(door, {0.9f, 0.8f, 0.9f});
    qb::Animator& swing =
        animator(door, toggled ? prop_animations::toggledDoor() : prop_animations::door());
    door.addComponent<DoorBlocker>().door = swing;
    return swing;
}

qb::GameObject& addButton(qb::Transform& level, const PropLayout& p) {
    qb::GameObject& button = child(level, "Button", cellCentre(p.cell(), 0.f));
    qb::GameObject& cap = child(button.transform(), "Cap", glm::vec3(0.f));
    model(cap, KitchenMesh::PressButton, 0.8f);
    trigger(button, {0.f, 0.3f, 0.f});
    animator(button, prop_animations::button());
    return button;
}

// Burner rings on the table; the flames come from the oven button's template.
std::vector<qb::Ref<qb::GameObject>> addBurners(qb::Transform& level, const PropLayout& p) {
    std::vector<qb::Ref<qb::GameObject>> burners;
    for (GridCell c : p.cells) {
        qb::GameObject& burner = child(level, "Burner", cellCentre(c, 0.f));
        draw(burner, qb::torusMesh(0.3f, 0.05f, 32, 8, kBurner)).castShadow = false;
        draw(child(burner.transform(), "Plate", {0.f, 0.01f, 0.f}),
             qb::cylinderMesh(0.26f, 0.02f, 32, kBurner))
            .castShadow = false;
        burners.push_back(&burner);
    }
    return burners;
}

qb::GameObject& flameTemplate(qb::Transform& level) {
    qb::GameObject& holder = child(level, "Prop Templates", glm::vec3(0.f));
    holder.setActive(false);
    qb::GameObject& flame = child(holder.transform(), "Flame", glm::vec3(0.f));
    deadly(flame, {0.f, 0.4f, 0.f}, glm::vec3(kPickupTrigger), DeathCause::Flames);
    prop_effects::flame(flame);
    return flame;
}

void addJam(qb::Transform& level, const PropLayout& p) {
    for (GridCell c : p.cells) {
        qb::GameObject& jam = child(level, "Jam", cellCentre(c, 0.f));
        qb::GameObject& puddle = model(jam, KitchenMesh::JamPuddle, 0.95f);
        auto& look = *puddle.getComponent<qb::MeshRenderer>();
        look.material.shininess = 0.9f;  // glossy
        look.material.colour = kJamGloss * 1.15f;
        look.castShadow = false;
        trigger(jam, {0.f, 0.4f, 0.f});
        jam.addComponent<Jam>();
    }
}

void addPlate(qb::Transform& level, const PropLayout& p, qb::GameObject& cake, bool covered) {
    qb::GameObject& plate = child(level, "Plate", cellCentre(p.cell(), 0.f));
    model(plate, KitchenMesh::Plate, 0.9f).getComponent<qb::MeshRenderer>()->castShadow = false;
    trigger(plate, {0.f, 0.4f, 0.f});
    auto& fling = plate.addComponent<Plate>();
    fling.flungScale = kHeroFlungScale;
    fling.isCakeCovered = covered;
    fling.cakeAnimator = cake.getComponent<qb::Animator>();
    qb::GameObject& holder = child(level, "Trail Template", glm::vec3(0.f));
    holder.setActive(false);
    qb::GameObject& sparkle = child(holder.transform(), "Trail", glm::vec3(0.f));
    prop_effects::trail(sparkle);
    fling.trailer = sparkle;
    child(level, "CakeMissedVolume", cake.transform().localPosition() + glm::vec3(0.f, 0.5f, 0.f),
          "CakeMissedVolume");
}

void addToaster(qb::Transform& level, const PropLayout& p) {
    qb::GameObject& toaster = child(level, "Toaster", cellCentre(p.cell(), 0.f), kObstacle);
    qb::GameObject& body = model(toaster, KitchenMesh::Toaster, 0.8f, false, towards(p.facing));
    solid(toaster, {0.8f, 0.6f, 0.8f});
    auto& parts = toaster.addComponent<ToasterButtonManager>();
    for (const glm::vec3& at : kToasterSlotPositions) {
        qb::GameObject& slot = child(body.transform(), "SlotOf", at);
        qb::GameObject& slice = child(slot.transform(), "Slice", glm::vec3(0.f));
        slice.addComponent<qb::MeshRenderer>().mesh = kitchenMesh(KitchenMesh::ToastSlice);
        parts.animators.push_back(animator(slice, prop_animations::toastSlice()));
    }
    qb::GameObject& pad = child(level, "Toast", cellCentre(p.front(), 0.f));
    draw(pad, qb::cylinderMesh(0.36f, 0.02f, 32, {1.f, 0.84f, 0.55f, 1.f})).castShadow = false;
    trigger(pad, {0.f, 0.4f, 0.f});
    pad.addComponent<Toast>().toasterButton = parts;
}

std::function<TimedPhase()> addMover(qb::Transform& level, const PropLayout& p) {
    qb::GameObject& ant = child(level, "Ant", cellCentre(p.cell(), 0.25f));
    ant.transform().setLocalEulerAngles({0.f, 180.f, 0.f});  // it sets off towards `from`
    model(ant, KitchenMesh::Ant, 0.7f, false, glm::quat(1.f, 0.f, 0.f, 0.f))
        .transform()
        .setLocalPosition({0.f, -0.25f, 0.f});
    deadly(ant, {0.f, 0.15f, 0.f}, {0.5f, 0.5f, 0.5f}, DeathCause::Ant);
    auto& walk = ant.addComponent<LinearMoveManager>();
    walk._Speed = p.speed;
    walk._MinZ = float(p.from);
    walk._MaxZ = float(p.to);
    return phaseOf(walk);
}

// A knife block with a post and a beam, and its cleaver hanging over the cell in front: it drops
// onto that cell for each chop (AnimatorRunManager's "hit"); its deadly volume drops with it.
qb::Ref<AnimatorRunManager> addKnife(qb::Transform& level, const PropLayout& p) {
    qb::GameObject& knife = child(level, "Knife", cellCentre(p.cell(), 0.f), kObstacle);
    knife.addComponent<KnifeManager>();
    qb::GameObject& stand = child(knife.transform(), "Stand", glm::vec3(0.f));
    stand.transform().setLocalRotation(towards(p.facing));
    draw(child(stand.transform(), "Block", {0.f, 0.25f, 0.f}),
         qb::roundedBoxMesh({0.7f, 0.5f, 0.7f}, 0.06f, 4, kWood));
    draw(child(stand.transform(), "Post", {0.f, 1.15f, 0.f}),
         qb::boxMesh({0.12f, 1.3f, 0.12f}, kWood));
    draw(child(stand.transform(), "Beam", {0.5f, 1.85f, 0.f}),
         qb::boxMesh({1.1f, 0.1f, 0.12f}, kWood));
    solid(knife, {0.8f, 0.8f, 0.8f});
    const GridCell f = p.front();
    const glm::vec3 ahead(f.x - p.cell().x, prop_animations::kCleaverHigh, f.z - p.cell().z);
    // Broadside to the camera, whichever way the knife faces, so the blade reads from above.
    qb::GameObject& cleaver = child(knife.transform(), "Cleaver", ahead);
    draw(child(cleaver.transform(), "Blade", {0.f, 0.22f, 0.f}),
         qb::boxMesh({0.05f, 0.4f, 0.75f}, kSteel))
        .material.shininess = 0.9f;
    draw(child(cleaver.transform(), "Grip", {0.f, 0.52f, 0.f}),
         qb::boxMesh({0.08f, 0.2f, 0.2f}, kWood));
    deadly(cleaver, {0.f, 0.2f, 0.f}, glm::vec3(kPickupTrigger), DeathCause::Knife);
    auto controller = prop_animations::knife(p.lasts);
    animator(knife, controller);
    auto& chops = knife.addComponent<AnimatorRunManager>();
    chops.timeBetweenAnimations = p.every;
    chops.clip = controller->states.back().clip;  // the chop: its length is the strike's
    chops.booleanTransaction = "hit";
    return chops;
}

// A teapot that puffs a copy of its steam over the cell in front (Kettle, with
// AnimatorRunManager's "Steam"): the copy carries the deadly volume and the cloud.
qb::Ref<AnimatorRunManager> addTeapot(qb::Transform& level, const PropLayout& p) {
    qb::GameObject& teapot = child(level, "Teapot", cellCentre(p.cell(), 0.f), kObstacle);
    auto& look = *model(teapot, KitchenMesh::Kettle, 0.75f, false, towards(p.facing))
                      .getComponent<qb::MeshRenderer>();
    look.material.colour = kTeapotGlaze;
    solid(teapot, {0.8f, 0.8f, 0.8f});
    const GridCell f = p.front();
    qb::GameObject& exit =
        child(teapot.transform(), "SteamExit", glm::vec3(f.x - p.cell().x, 0.f, f.z - p.cell().z));
    qb::GameObject& holder = child(level, "Steam Template", glm::vec3(0.f));
    holder.setActive(false);
    qb::GameObject& steam = child(holder.transform(), "Steam", glm::vec3(0.f));
    deadly(steam, {0.f, 0.5f, 0.f}, glm::vec3(kPickupTrigger), DeathCause::Steam);
    prop_effects::steam(child(steam.transform(), "SteamCloud", {0.f, 0.2f, 0.f})).playOnAwake =
        true;
    auto& kettle = teapot.addComponent<Kettle>();
    kettle.steamExit = exit;
    kettle.Steam = steam;
    auto controller = prop_animations::teapot(p.lasts);
    animator(teapot, controller);
    auto& puffs = teapot.addComponent<AnimatorRunManager>();
    puffs.timeBetweenAnimations = p.every;
    puffs.clip = controller->states.back().clip;
    puffs.booleanTransaction = "Steam";
    return puffs;
}

// A sink of water on each cell: the hero sinks with a splash (WaterSkin) where it rolls in.
void addWater(qb::Transform& level, const PropLayout& p) {
    qb::GameObject& holder = child(level, "Splash Template", glm::vec3(0.f));
    holder.setActive(false);
    qb::GameObject& splash = child(holder.transform(), "Splash", glm::vec3(0.f));
    prop_effects::splash(splash);
    for (GridCell c : p.cells) {
        qb::GameObject& water = child(level, "Water", cellCentre(c, 0.f));
        auto& surface = draw(child(water.transform(), "Surface", {0.f, 0.012f, 0.f}),
                             qb::cylinderMesh(0.44f, 0.02f, 32, kWater));
        surface.material.shininess = 1.f;
        surface.castShadow = false;
        draw(child(water.transform(), "Rim", {0.f, 0.02f, 0.f}),
             qb::torusMesh(0.45f, 0.04f, 32, 6, kSteel))
            .castShadow = false;
        // The surface splashes as the hero tips in over it; it sinks at the bottom, a few frames
        // later, once the splash has been made.
        trigger(water, {0.f, 0.5f, 0.f});
        water.addComponent<WaterSkin>().dropInWaterEffect = splash;
        deadly(child(water.transform(), "Sink", glm::vec3(0.f)), {0.f, 0.1f, 0.f},
               {0.3f, 0.2f, 0.3f}, DeathCause::Water);
    }
}

// A ball in a glass bowl on each cell: the bowl's walls keep the hero out and the ball in, and
// the ball rolls about inside as the arrow keys or a stick steer (BallRoller).
void addBalls(qb::Transform& level, const PropLayout& p) {
    for (GridCell c : p.cells) {
        qb::GameObject& bowl = child(level, "Bowl", cellCentre(c, 0.f));
        draw(child(bowl.transform(), "Glass", {0.f, 0.16f, 0.f}),
             qb::torusMesh(0.42f, 0.05f, 32, 6, kBowlGlass))
            .castShadow = false;
        for (const glm::vec3 side : {glm::vec3(0.43f, 0.f, 0.f), glm::vec3(-0.43f, 0.f, 0.f),
                                     glm::vec3(0.f, 0.f, 0.43f), glm::vec3(0.f, 0.f, -0.43f)}) {
            qb::GameObject& wall = child(bowl.transform(), "Wall", side, kObstacle);
            const bool acrossX = side.x != 0.f;
            solid(wall, {acrossX ? 0.06f : 0.92f, 0.9f, acrossX ? 0.92f : 0.06f});
        }
        qb::GameObject& ball = child(bowl.transform(), "Ball", {0.f, 0.2f, 0.f}, kObstacle);
        draw(ball, qb::sphereMesh(0.18f, 12, 24, kBallRed)).material.shininess = 0.6f;
        ball.addComponent<qb::SphereCollider>().radius = 0.18f;
        ball.addComponent<qb::Rigidbody>().mass = 0.2f;
        ball.addComponent<BallRoller>().speed = 1.2f;
    }
}

// The cake stands high on a stretched stand until its button is held (CakeVerticalMover). The
// stand blocks the hero while it is taller than the hero's middle.
qb::Ref<CakeVerticalMover> raiseCake(qb::Transform& level, GridCell cell, qb::GameObject& cake) {
    qb::GameObject& stand = child(level, "CakeStand", cellCentre(cell, 0.f), "Stand");
    model(stand, KitchenMesh::CakeStand, 0.7f);
    stand.transform().setLocalScale({1.f, kCakeHigh + kStandTuck, 1.f});
    solid(child(stand.transform(), "StandBlock", glm::vec3(0.f), kObstacle), {0.7f, 1.f, 0.7f});
    cake.transform().setLocalPosition(cellCentre(cell, kCakeHigh));
    auto& mover = cake.addComponent<CakeVerticalMover>();
    mover._Speed = kCakeSpeed;
    mover._MaxY = kCakeHigh;
    mover._MinY = kCakeLow;
    mover._MinStandScale = 0.f;
    mover._MaxStandScale = kStandScaleSpread;
    mover._Stand = stand;
    return mover;
}

void addCover(qb::GameObject& cake, std::vector<qb::Ref<qb::Animator>>& covers) {
    qb::GameObject& cover = child(cake.transform(), "Cover", glm::vec3(0.f), kObstacle);
    auto& look = *model(cover, KitchenMesh::CakeCover, 0.95f).getComponent<qb::MeshRenderer>();
    look.material.colour = {0.8f, 0.92f, 1.f, 0.45f};
    look.material.shininess = 1.f;
    solid(cover, {0.9f, 1.f, 0.9f});
    covers.push_back(animator(cover, prop_animations::cakeCover()));
}

// Whether a switch swings `door` (it then takes the controller a switch can close again).
bool toggled(const LevelLayout& layout, char door) {
    for (const PropLayout& p : layout.props)
        if (p.toggles == door) return true;
    return false;
}

}  // namespace

BuiltProps addProps(qb::Transform& level, const LevelLayout& layout, qb::GameObject& cake,
                    qb::GameObject* spatulas) {
    animator(cake, prop_animations::cakeIdle());
    qb::Ref<CakeVerticalMover> lift;
    if (layout.raisedCake()) lift = raiseCake(level, layout.cake, cake);
    BuiltProps built;
    std::map<char, qb::Ref<qb::Animator>> doors;
    std::map<char, std::vector<qb::Ref<qb::GameObject>>> burners;
    std::map<char, qb::GameObject*> buttons;
    std::vector<qb::Ref<qb::Animator>> covers;
    if (layout.coveredCake()) addCover(cake, covers);
    for (std::size_t i = 0; i < layout.props.size(); ++i) {
        const PropLayout& p = layout.props[i];
        switch (p.kind) {
            case PropKind::Kettle:
                built.phases[i] = addKettle(level, p);
                break;
            case PropKind::Mixer:
                built.phases[i] = addMixer(level, p);
                break;
            case PropKind::Door:
                doors[p.symbol] = &addDoor(level, p, toggled(layout, p.symbol));
                break;
            case PropKind::Button:
                buttons[p.symbol] = &addButton(level, p);
                break;
            case PropKind::Flame:
                burners[p.symbol] = addBurners(level, p);
                break;
            case PropKind::Jam:
                addJam(level, p);
                break;
            case PropKind::Plate:
                addPlate(level, p, cake, layout.coveredCake());
                break;
            case PropKind::Toaster:
                addToaster(level, p);
                break;
            case PropKind::Mover:
                built.phases[i] = addMover(level, p);
                break;
            case PropKind::Knife:
            case PropKind::Teapot: {
                auto beat = p.kind == PropKind::Knife ? addKnife(level, p) : addTeapot(level, p);
                built.phases[i] = phaseOf(*beat);
                built.strikers[i] = beat;
                break;
            }
            case PropKind::Water:
                addWater(level, p);
                break;
            case PropKind::Ball:
                addBalls(level, p);
                break;
        }
    }
    // The buttons, once what they drive exists.
    qb::GameObject* flame = burners.empty() ? nullptr : &flameTemplate(level);
    int links = 0;
    ButtonRings& rings = built.rings;
    for (const PropLayout& p : layout.props) {
        if (p.kind != PropKind::Button) continue;
        qb::GameObject& button = *buttons[p.symbol];
        const glm::vec4 link = kLinkColours[links++ % std::size(kLinkColours)];
        auto& linked = rings[p.cell()];
        linked.push_back(&linkRing(level, p.cell(), link));
        for (char driven : {p.opens, p.douses, p.toggles})
            if (const PropLayout* target = driven ? propOf(layout, driven) : nullptr)
                for (GridCell c : target->cells) linked.push_back(&linkRing(level, c, link));
        if ((p.uncovers && !covers.empty()) || p.lowers)
            linked.push_back(&linkRing(level, layout.cake, link));
        if (p.opens) {
            auto& door = button.addComponent<MicroWaveDoorManager>();
            door.animator = doors[p.opens];
            door.typeOfButton = p.spring ? -1 : 0;
        }
        if (p.douses && flame) {
            auto& oven = button.addComponent<OrangeButton>();
            oven.fireObj = flame;
            oven.oveneyes = burners[p.douses];
        }
        if (p.uncovers && !covers.empty())
            button.addComponent<ButtonAnimated>()._CakeCover = covers.front();
        if (p.toggles) {
            auto& flip = button.addComponent<ClickButtonRunAnimation>();
            flip.animator = doors[p.toggles];
            flip.parameterName = "open";
            flip.operationId = 1;
        }
        if (p.lowers && lift) {
            auto& hold = button.addComponent<PushAnimatedButton>();
            hold.cakeVerticalMover = lift;
            if (spatulas) hold.spatuls = spatulas;
        }
    }
    return built;
}

}  // namespace quibbo

#pragma once
// The props' state machines and clips, made in code. Each controller has the parameters that
// the prop's component drives; the clips move the prop's named children (see level_props).

#include <memory>

#include "engine/anim/animator_controller.h"

namespace quibbo::prop_animations {

// The cleaver's heights over its cell: up, out of the hero's reach even mid-roll, and down.
inline constexpr float kCleaverHigh = 1.75f;
inline constexpr float kCleaverLow = 0.3f;

// "is_close": the lid lifts and puffs while open; in the last half second of its closed time
// it rattles, so a player sees the puff coming. Children: "Model/Lid".
std::shared_ptr<const qb::AnimatorController> kettle(float closeSeconds);
// "rotate": the whisk spins; in the last second of a rest it shivers. Children: "Blades/Whisk".
std::shared_ptr<const qb::AnimatorController> mixer(float restSeconds);
// "open" / "close": the door swings a quarter turn and more about its hinge. Children: "Hinge".
std::shared_ptr<const qb::AnimatorController> door();
// "open": a door that a toggle button swings open and shut again, state "Open" while it is
// open. Children: "Hinge".
std::shared_ptr<const qb::AnimatorController> toggledDoor();
// "hit": the cleaver drops onto the cell and stays down for `chopSeconds`, the clip's length,
// then lifts. Children: "Cleaver".
std::shared_ptr<const qb::AnimatorController> knife(float chopSeconds);
// "Steam": the teapot swells a little for `puffSeconds`, the clip's length. Children: "Model".
std::shared_ptr<const qb::AnimatorController> teapot(float puffSeconds);
// The spatulas on their holder wave a little, each a child "Spatula<i>/Model" of `count`.
std::shared_ptr<const qb::AnimatorController> spatulas(int count);
// "RunAnimation": the cap sinks while pressed. Children: "Cap".
std::shared_ptr<const qb::AnimatorController> button();
// "Jumb": the slice pops up out of its slot, once.
std::shared_ptr<const qb::AnimatorController> toastSlice();
// "GoUp": the glass dome lifts off the cake and away.
std::shared_ptr<const qb::AnimatorController> cakeCover();
// A cake that turns a little to show itself off (its "Model" faces the camera at -90
// degrees); stopped by the plate's throw.
std::shared_ptr<const qb::AnimatorController> cakeIdle();

}  // namespace quibbo::prop_animations

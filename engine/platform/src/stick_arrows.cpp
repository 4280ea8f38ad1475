/*
 * Turns an analogue stick into arrow key presses, with the held direction of each axis kept as -1,
 * 0 or 1 between calls. StickArrows::move sends key events only when that direction changes, and
 * release lets go of whatever is still held.
 */
#include "engine/platform/stick_arrows.h"

#include <cmath>

namespace qb::platform {

namespace {
Key arrow(StickArrows::Axis axis, int direction) {
    if (axis == StickArrows::Axis::X) return direction < 0 ? Key::Left : Key::Right;
    return direction < 0 ? Key::Up : Key::Down;
}
}  // namespace

void StickArrows::move(Axis axis, float value, Input& input) {
    int& held = held_[axis == Axis::X ? 0 : 1];
    // Between kRelease and kPress the held direction stays, so a stick trembling near one
    // threshold does not repeat the key.
    int wanted = held;
    if (std::abs(value) > kPress) {
        wanted = value < 0.f ? -1 : 1;
    } else if (std::abs(value) < kRelease) {
        wanted = 0;
    }
    if (wanted == held) return;
    // A stick thrown from one side to the other releases the old key before pressing the new one.
    if (held != 0) input.keyUp(arrow(axis, held));
    if (wanted != 0) input.keyDown(arrow(axis, wanted));
    held = wanted;
}

void StickArrows::release(Input& input) {
    for (Axis axis : {Axis::X, Axis::Y}) {
        int& held = held_[axis == Axis::X ? 0 : 1];
        if (held != 0) input.keyUp(arrow(axis, held));
        held = 0;
    }
}

}  // namespace qb::platform

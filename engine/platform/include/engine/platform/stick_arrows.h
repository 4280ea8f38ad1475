#pragma once
// A game controller's left stick as the arrow keys. An arrow is pressed when the stick is
// pushed past half way and let go below three tenths, so a resting or drifting stick never
// flickers; one push is one key press, like a tap on an arrow key.

#include <array>

#include "engine/input/input.h"

namespace qb::platform {

class StickArrows {
  public:
    static constexpr float kPress = 0.5f;
    static constexpr float kRelease = 0.3f;
    enum class Axis { X, Y };  // y grows downwards, as controllers report it

    // `value` from −1 to 1.
    void move(Axis axis, float value, Input& input);
    // Lets go of both arrows (the controller went away).
    void release(Input& input);

  private:
    std::array<int, 2> held_{};  // per axis: −1, 0 or 1
};

}  // namespace qb::platform

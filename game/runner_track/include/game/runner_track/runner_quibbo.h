#pragma once
// RunnerQuibbo: the runner hero (tagged "Player"). It rolls forward (-x) by itself, quarter
// turn after quarter turn over its front bottom edge, while `looping` is set; the swipe reader
// writes `swipeDirection` (1 right, -1 left, 10 forward, 0 none) and the hero hops one lane
// across (+-0.5 in z, refused from |z| >= 0.4 on that side) or 0.5 forward, one hop at a time,
// each a 1 s jump of height 0.5. The command stays while a finger (or an arrow key) is held,
// so a held finger repeats the hop each time the last one ends; lifting it clears the command
// at the end of the frame, after the hero has looked at it, and a stopped game (time scale 0)
// clears it at once.
//
// The hop moves the hero along its arc and carries the pivot of the quarter turn under way
// with it, so the rolling and the hop add up: each side hop ends one lane across and the
// rolling keeps the hero on the ground.

#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/render/mesh.h"

namespace quibbo {

class RunnerQuibbo : public qb::Behaviour<RunnerQuibbo> {
  public:
    float speed = 400.f;               // rolling speed, degrees per second of game time
    glm::vec3 leftRotationPoint{0.f};  // (-e.x, -e.y, 0) of `bounds`: the front bottom edge
    qb::Bounds bounds;                 // world bounds of the first mesh renderer, at start
    bool looping = false;              // set by the scene; the die effect clears it
    bool lockVar = true;               // ready for a hop
    std::int32_t swipeDirection = 0;   // the pending steering command

    // One quarter turn of exactly 90 degrees about the edge at `rotationPoint` (an offset from
    // the hero's position), advanced by frame time x speed each frame; then the next one while
    // `looping` is set.
    qb::Routine callRollingUp(glm::vec3 rotationPoint);
    void jumpRight();    // while z < 0.4, else ready again at once
    void jumpLeft();     // while z > -0.4, else ready again at once
    void jumpForward();  // never refused
    void invertLockingVar() { lockVar = true; }

    void start() override;
    void update() override;
    void lateUpdate() override;
    void onDestroy() override;

  private:
    void hop(glm::vec3 delta);

    glm::vec3 pivot_{0.f};               // of the quarter turn under way
    qb::Ref<qb::GameObject> hopMarker_;  // follows the hop's arc; the hero copies its moves
    glm::vec3 markerLast_{0.f};
};

}  // namespace quibbo

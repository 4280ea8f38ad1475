#pragma once
// The benchmark level, shared by both runs: a G × G floor of tiles (11 by default), T triggers
// on every fourth tile (30 by default), 10 kinematic movers sliding across rows, and a hero box
// rolled over its bottom edges along a snake path over every tile and back, again and again.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

namespace level {

// The size of the level: the floor's side in tiles and the number of triggers.
struct Size {
    int grid = 11;
    int triggers = 30;
    int tiles() const { return grid * grid; }
};
constexpr int kMovers = 10;
constexpr int kDefaultFrames = 20000;
constexpr float kFrameSeconds = 1.f / 60.f;  // one physics step per frame
constexpr float kGravity = -9.8f;
constexpr int kFramesPerRoll = 15;
constexpr float kDegreesPerFrame = 6.f;  // a quarter turn in 15 frames

constexpr glm::vec3 kTileHalfExtents{0.5f, 0.1f, 0.5f};
constexpr glm::vec3 kHeroHalfExtents{0.5f};
constexpr float kHeroMass = 1.f;
constexpr glm::vec3 kTriggerHalfExtents{0.3f};
constexpr glm::vec3 kMoverHalfExtents{0.4f};

glm::vec3 tilePosition(const Size& size, int tile);
glm::vec3 triggerPosition(const Size& size, int trigger);  // above tile 4 × trigger
glm::vec3 moverPosition(int mover, int frame);
glm::vec3 heroStart(const Size& size);

// Roll number `roll` (from 0) of the endless back-and-forth snake: the edge to tip over, as an
// offset from the hero's centre, and the axis to turn about, for one quarter turn.
struct Roll {
    glm::vec3 pivotOffset;
    glm::vec3 axis;
};
Roll roll(const std::vector<glm::vec3>& snake, int roll);

// The hero's pose along the snake, frame by frame: each frame turns it 6 degrees further about
// the bottom edge of the roll under way. Both runs write this pose to the hero every frame, so
// a mover's push lasts one step and never carries the hero off the path: the trigger entries
// then count the same contacts in both runs (328 for 20,000 frames of the default size).
class HeroPath {
  public:
    explicit HeroPath(const Size& size);
    struct Pose {
        glm::vec3 position;
        glm::quat rotation;
    };
    Pose next();

  private:
    std::vector<glm::vec3> snake_;  // one way over the floor, a unit move per roll
    Pose pose_;
    int frameOfRoll_ = 0;
    int rolls_ = 0;
    Roll current_{};
    glm::vec3 pivot_{0.f};
};

}  // namespace level

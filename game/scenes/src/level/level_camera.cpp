#include "level/level_camera.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/core/transform.h"

namespace quibbo {

namespace {
constexpr float kFieldOfView = 50.f;  // degrees: an enemy's zoom takes 18 off it
constexpr float kPitch = 57.f;        // degrees below the horizon
constexpr float kRim = 0.35f;         // the wooden edge around the cells
constexpr float kPropHeight = 1.3f;   // the tallest things on the far row (mixers)
constexpr float kSideMargin = 0.03f;  // of the screen width, on each side
constexpr float kTopRoom = 0.16f;     // of the screen height: the HUD's top bar
constexpr float kBottomRoom = 0.06f;
constexpr glm::vec2 kSmallestHalfTable{3.f, 2.f};  // cell centres from the middle (x, z)

struct ScreenBox {
    glm::vec2 min{1e9f}, max{-1e9f};
};

// Where the table's outline (and the props on its far half) lands on the screen.
ScreenBox project(const qb::Camera& camera, glm::vec2 screen, glm::vec2 lo, glm::vec2 hi) {
    ScreenBox box;
    const float heights[] = {-0.34f, kPropHeight};
    for (float x : {lo.x, hi.x})
        for (float z : {lo.y, hi.y})
            for (float y : heights) {
                const glm::vec3 s = camera.worldToScreenPoint({x, y, z}, screen);
                box.min = glm::min(box.min, glm::vec2(s));
                box.max = glm::max(box.max, glm::vec2(s));
            }
    return box;
}

void place(qb::Camera& camera, glm::vec3 target, float distance) {
    const float pitch = glm::radians(kPitch);
    qb::Transform& t = camera.transform();
    t.setPosition(target + distance * glm::vec3(std::cos(pitch), std::sin(pitch), 0.f));
    t.lookAt(target);
}

// Slides the view along x until the table sits in the middle of the room the HUD leaves.
ScreenBox centre(qb::Camera& camera, glm::vec2 screen, glm::vec3& target, float distance,
                 glm::vec2 lo, glm::vec2 hi) {
    const float wantedMiddle = screen.y * (kBottomRoom + (1.f - kTopRoom)) * 0.5f;
    const float pixelsPerUnit =
        screen.y / (2.f * distance * std::tan(glm::radians(kFieldOfView) * 0.5f));
    ScreenBox box;
    for (int i = 0; i < 24; ++i) {
        place(camera, target, distance);
        box = project(camera, screen, lo, hi);
        const float error = wantedMiddle - (box.min.y + box.max.y) * 0.5f;
        if (std::abs(error) < 0.5f) break;
        // Moving the view towards +x lifts the table on screen.
        target.x += error / pixelsPerUnit;
    }
    return box;
}

bool fits(const ScreenBox& box, glm::vec2 s) {
    return box.min.x >= s.x * kSideMargin && box.max.x <= s.x * (1.f - kSideMargin) &&
           box.min.y >= s.y * kBottomRoom && box.max.y <= s.y * (1.f - kTopRoom);
}
}  // namespace

glm::vec3 frameTable(qb::Camera& camera, glm::vec2 minCell, glm::vec2 maxCell, glm::vec2 screen) {
    if (screen.x < 1.f || screen.y < 1.f) screen = kFramingScreen;
    camera.fieldOfView = kFieldOfView;
    // A small table is framed as if it were a little larger, so the hero never looks huge.
    const glm::vec2 middle = (minCell + maxCell) * 0.5f;
    const glm::vec2 half = glm::max((maxCell - minCell) * 0.5f, kSmallestHalfTable);
    const glm::vec2 lo = middle - half - glm::vec2(0.5f + kRim);
    const glm::vec2 hi = middle + half + glm::vec2(0.5f + kRim);
    glm::vec3 target{(lo.x + hi.x) * 0.5f, 0.f, (lo.y + hi.y) * 0.5f};

    // The nearest distance that fits: fitting only gets easier further away.
    float nearD = 2.f, farD = 80.f;
    for (int i = 0; i < 30; ++i) {
        const float d = (nearD + farD) * 0.5f;
        glm::vec3 probe = target;
        if (fits(centre(camera, screen, probe, d, lo, hi), screen))
            farD = d;
        else
            nearD = d;
    }
    centre(camera, screen, target, farD, lo, hi);
    return target;
}

}  // namespace quibbo

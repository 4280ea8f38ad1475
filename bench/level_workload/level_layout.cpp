/*
 * Computes the benchmark level's positions from indices and frame numbers alone, so both runs get
 * the same layout and motion. HeroPath keeps the unit moves of one way over the floor; at the
 * start of a quarter turn next() gets the pivot and axis from roll(), then turns the pose about
 * that pivot one step per call.
 */
#include "level_layout.h"

#include <cmath>
#include <vector>

namespace level {

namespace {

// One way over the snake: rows along +x and −x in turn, a step along +z between them.
std::vector<glm::vec3> snake(int grid) {
    std::vector<glm::vec3> m;
    // A grid of 11 gives 11 × 10 moves along the rows and 10 between them, 120 in all.
    for (int row = 0; row < grid; ++row) {
        const glm::vec3 along(row % 2 == 0 ? 1.f : -1.f, 0.f, 0.f);
        for (int i = 0; i + 1 < grid; ++i) m.push_back(along);
        if (row + 1 < grid) m.emplace_back(0.f, 0.f, 1.f);
    }
    return m;
}

}  // namespace

glm::vec3 tilePosition(const Size& size, int tile) {
    // Integer division centres an odd floor on the origin: with a side of 11, tile 0 lies at x = z
    // = -5 and tile 120 at x = z = 5.
    const int g = size.grid;
    return {float(tile % g - g / 2), -0.1f, float(tile / g - g / 2)};
}

glm::vec3 triggerPosition(const Size& size, int trigger) {
    const glm::vec3 tile = tilePosition(size, 4 * trigger);
    return {tile.x, 0.5f, tile.z};
}

glm::vec3 moverPosition(int mover, int frame) {
    const float phase = 2.f * float(M_PI) * float(frame) / 240.f + 0.7f * float(mover);
    return {4.f * std::sin(phase), 0.45f, float(mover - 5)};
}

glm::vec3 heroStart(const Size& size) {
    const glm::vec3 tile = tilePosition(size, 0);
    return {tile.x, 0.5f, tile.z};
}

Roll roll(const std::vector<glm::vec3>& moves, int roll) {
    const int n = static_cast<int>(moves.size());
    // With 120 moves, rolls 0 to 119 go forward, roll 120 undoes move 119, roll 239 undoes move 0
    // and roll 240 starts again.
    const int k = roll % (2 * n);
    const glm::vec3 toward = k < n ? moves[k] : -moves[2 * n - 1 - k];  // back: reversed
    const glm::vec3 offset = 0.5f * toward + glm::vec3(0.f, -0.5f, 0.f);
    return {offset, glm::normalize(glm::cross(glm::vec3(0.f, 1.f, 0.f), offset))};
}

HeroPath::HeroPath(const Size& size)
    : snake_(snake(size.grid)), pose_{heroStart(size), glm::quat(1.f, 0.f, 0.f, 0.f)} {}

HeroPath::Pose HeroPath::next() {
    if (frameOfRoll_ == 0) {
        current_ = roll(snake_, rolls_);
        // Taken once per roll: the centre travels along an arc afterwards, so a pivot worked out
        // later would drift with it.
        pivot_ = pose_.position + current_.pivotOffset;
    }
    const glm::quat q = glm::angleAxis(glm::radians(kDegreesPerFrame), current_.axis);
    pose_.position = pivot_ + q * (pose_.position - pivot_);
    // Normalised each time so that rounding does not build up over thousands of turns.
    pose_.rotation = glm::normalize(q * pose_.rotation);
    if (++frameOfRoll_ == kFramesPerRoll) frameOfRoll_ = 0, ++rolls_;
    return pose_;
}

}  // namespace level

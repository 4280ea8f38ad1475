#pragma once
// TouchTranslator: turns the window system's pointer events into the engine's touch model.
// The mouse is finger 0 while its left button is held, so every swipe works on a desktop;
// real fingers get the smallest free ids, as on a phone. Positions arrive in window points
// (origin top-left) or as 0..1 fractions of the window (finger events) and leave as drawable
// pixels with the origin at the bottom-left, y up, the centre of the pointed pixel.

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

namespace qb {
class Input;
}

namespace qb::platform {

// Window points to drawable pixels; the two differ on high-DPI screens.
struct PixelMapping {
    glm::vec2 windowSize{1.f};    // points
    glm::vec2 drawableSize{1.f};  // pixels

    glm::vec2 fromWindowPoint(glm::vec2 point) const;
    glm::vec2 fromWindowFraction(glm::vec2 fraction) const;
};

class TouchTranslator {
  public:
    explicit TouchTranslator(Input& input) : input_(&input) {}
    Input& input() const { return *input_; }

    void setMapping(const PixelMapping& mapping) { mapping_ = mapping; }

    // Left mouse button; moves without the button held are not touches.
    void mouseDown(glm::vec2 windowPoint);
    void mouseMove(glm::vec2 windowPoint);
    void mouseUp(glm::vec2 windowPoint);

    // Touch screen fingers, by the window system's finger id.
    void fingerDown(std::int64_t finger, glm::vec2 windowFraction);
    void fingerMove(std::int64_t finger, glm::vec2 windowFraction);
    void fingerUp(std::int64_t finger, glm::vec2 windowFraction);

    // Forgets every pointer (focus lost); the input model cancels its touches itself.
    void forgetAll();

    static constexpr int kMouseFinger = 0;

  private:
    int idOf(std::int64_t finger) const;  // -1 when not down
    int freeId() const;

    Input* input_;
    PixelMapping mapping_;
    bool mouseHeld_ = false;
    std::vector<std::pair<std::int64_t, int>> fingers_;  // window system id, touch id
};

}  // namespace qb::platform

/*
 * Turns mouse and finger events into touches on one input object, in drawable pixels counted from
 * the bottom-left. A press starts a touch, and moves and releases count only while that touch is
 * known, so stray ones are dropped. The mouse reports under a fixed id; system finger ids, which
 * may be large, are mapped to small ones that are reused after release.
 */
#include "engine/platform/touch_translator.h"

#include <algorithm>

#include "engine/input/input.h"

namespace qb::platform {

glm::vec2 PixelMapping::fromWindowPoint(glm::vec2 point) const {
    // A 400 by 300 window over an 800 by 600 drawable gives scale (2, 2), so point (10, 20) lands
    // at (21, 559). Neither window side may be zero.
    const glm::vec2 scale = drawableSize / windowSize;
    // Window points count rows from the top; the centre of the pointed pixel is what a
    // bottom-left hit test expects.
    return {(point.x + 0.5f) * scale.x, drawableSize.y - (point.y + 0.5f) * scale.y};
}

glm::vec2 PixelMapping::fromWindowFraction(glm::vec2 fraction) const {
    return {fraction.x * drawableSize.x, (1.f - fraction.y) * drawableSize.y};
}

void TouchTranslator::mouseDown(glm::vec2 windowPoint) {
    if (mouseHeld_) return;
    mouseHeld_ = true;
    input_->touchDown(kMouseFinger, mapping_.fromWindowPoint(windowPoint));
}

void TouchTranslator::mouseMove(glm::vec2 windowPoint) {
    if (mouseHeld_) input_->touchMove(kMouseFinger, mapping_.fromWindowPoint(windowPoint));
}

void TouchTranslator::mouseUp(glm::vec2 windowPoint) {
    if (!mouseHeld_) return;
    mouseHeld_ = false;
    input_->touchUp(kMouseFinger, mapping_.fromWindowPoint(windowPoint));
}

int TouchTranslator::idOf(std::int64_t finger) const {
    for (const auto& [systemId, id] : fingers_)
        if (systemId == finger) return id;
    return -1;
}

int TouchTranslator::freeId() const {
    // The mouse keeps finger 0 for itself while it is held.
    for (int id = 0;; ++id) {
        // Takes the lowest id not in use: with the mouse held and fingers on 1 and 3, the next
        // finger gets 2.
        const bool taken = (mouseHeld_ && id == kMouseFinger) ||
                           std::any_of(fingers_.begin(), fingers_.end(),
                                       [id](const auto& f) { return f.second == id; });
        if (!taken) return id;
    }
}

void TouchTranslator::fingerDown(std::int64_t finger, glm::vec2 windowFraction) {
    // A repeated press keeps the finger's first id and adds no second entry.
    if (idOf(finger) >= 0) return;
    const int id = freeId();
    fingers_.emplace_back(finger, id);
    input_->touchDown(id, mapping_.fromWindowFraction(windowFraction));
}

void TouchTranslator::fingerMove(std::int64_t finger, glm::vec2 windowFraction) {
    if (const int id = idOf(finger); id >= 0)
        input_->touchMove(id, mapping_.fromWindowFraction(windowFraction));
}

void TouchTranslator::fingerUp(std::int64_t finger, glm::vec2 windowFraction) {
    const int id = idOf(finger);
    if (id < 0) return;
    std::erase_if(fingers_, [finger](const auto& f) { return f.first == finger; });
    input_->touchUp(id, mapping_.fromWindowFraction(windowFraction));
}

// Sends no touchUp; releases that arrive later for these touches are ignored.
void TouchTranslator::forgetAll() {
    mouseHeld_ = false;
    fingers_.clear();
}

}  // namespace qb::platform

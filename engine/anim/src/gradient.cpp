/*
 * Samples a colour track and an alpha track at one time and joins the results into a single RGBA
 * value. The tracks are independent, so their keys may differ in number and time. Both are sorted
 * on construction, which the search in blend relies on; an empty one gives white or full opacity.
 */
#include "engine/anim/gradient.h"

#include <algorithm>

#include <glm/common.hpp>

namespace qb {

namespace {

template <class Key>
void sortByTime(std::vector<Key>& keys) {
    // Stable, so keys that share a time keep the order given and can form a hard edge.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
}

// Linear blend between the two keys around `time`; the end keys hold beyond them.
template <class Key, class Value, class Read>
Value blend(const std::vector<Key>& keys, float time, Value fallback, Read read) {
    if (keys.empty()) return fallback;
    // Settling the ends first means the search below finds a key on both sides of `time`.
    if (time <= keys.front().time) return read(keys.front());
    if (time >= keys.back().time) return read(keys.back());
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Key& k) { return t < k.time; });
    const Key& a = *(next - 1);
    const Key& b = *next;
    const float span = b.time - a.time;
    // With keys at 0.2 and 0.6, time 0.3 gives s = 0.25.
    const float s = span > 0.f ? (time - a.time) / span : 1.f;
    return glm::mix(read(a), read(b), s);
}

}  // namespace

Gradient::Gradient(std::vector<ColourKey> colourKeys, std::vector<AlphaKey> alphaKeys)
    : colourKeys_(std::move(colourKeys)), alphaKeys_(std::move(alphaKeys)) {
    sortByTime(colourKeys_);
    sortByTime(alphaKeys_);
}

Gradient Gradient::between(const glm::vec4& from, const glm::vec4& to) {
    return Gradient({{0.f, glm::vec3(from)}, {1.f, glm::vec3(to)}}, {{0.f, from.a}, {1.f, to.a}});
}

glm::vec4 Gradient::evaluate(float time) const {
    const float t = glm::clamp(time, 0.f, 1.f);
    const glm::vec3 colour =
        blend(colourKeys_, t, glm::vec3(1.f), [](const ColourKey& k) { return k.colour; });
    const float alpha = blend(alphaKeys_, t, 1.f, [](const AlphaKey& k) { return k.alpha; });
    return {colour, alpha};
}

}  // namespace qb

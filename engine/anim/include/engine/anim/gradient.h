#pragma once
// Gradient: a colour with opacity over 0..1, from colour keys and alpha keys blended linearly
// in between. Before the first key and after the last one (and outside 0..1) the end keys'
// values hold. With no colour keys the colour is white; with no alpha keys it is opaque.

#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace qb {

struct ColourKey {
    float time = 0.f;  // 0..1
    glm::vec3 colour{1.f};
};

struct AlphaKey {
    float time = 0.f;  // 0..1
    float alpha = 1.f;
};

class Gradient {
  public:
    Gradient() = default;
    Gradient(std::vector<ColourKey> colourKeys, std::vector<AlphaKey> alphaKeys);

    // From one colour (with opacity) at 0 to another at 1.
    static Gradient between(const glm::vec4& from, const glm::vec4& to);

    const std::vector<ColourKey>& colourKeys() const { return colourKeys_; }
    const std::vector<AlphaKey>& alphaKeys() const { return alphaKeys_; }

    glm::vec4 evaluate(float time) const;

  private:
    std::vector<ColourKey> colourKeys_;  // sorted by time
    std::vector<AlphaKey> alphaKeys_;    // sorted by time
};

}  // namespace qb

#pragma once
// Material: a colour and named float parameters (glow strength, scroll offsets...). Game code
// and animations set them; the renderer reads the ones it knows.

#include <map>
#include <string>

#include <glm/vec4.hpp>

namespace qb {

// The interface shader's liquid wobble of an image (and of the texts on it): 0 still, 2 a
// full wobble; a float parameter of the image's material.
inline constexpr const char* kLiquidWobble = "LiquidUV_Speed_1";

struct Material {
    glm::vec4 colour{1.f};
    float shininess = 0.2f;  // 0 matte ... 1 polished steel
    float emission = 0.f;    // 0 lit normally ... 1 glows at full colour
    std::map<std::string, float, std::less<>> floats;

    float getFloat(std::string_view name, float fallback = 0.f) const {
        auto it = floats.find(name);
        return it == floats.end() ? fallback : it->second;
    }
    void setFloat(std::string name, float value) { floats[std::move(name)] = value; }
};

}  // namespace qb

/*
 * Gives colours as constants built at compile time from six-digit hex values. The mesh and icon
 * drawings can share them or call the same helper for shades of their own, so all colours pass
 * through one conversion.
 */
#pragma once
// The art's colours: soft pastels with a few deep accents for eyes, slots and glass.

#include <cstdint>

#include <glm/vec4.hpp>

namespace quibbo::art {

// Each pair of digits is divided by 255, so 0xffc23d becomes about (1, 0.761, 0.239). No gamma
// conversion takes place. Alpha is fixed at 1 and bits above the lowest 24 are ignored, so a
// translucent colour has to be written as a vec4 directly.
constexpr glm::vec4 rgb(std::uint32_t hex) {
    return {float((hex >> 16) & 0xff) / 255.f, float((hex >> 8) & 0xff) / 255.f,
            float(hex & 0xff) / 255.f, 1.f};
}

namespace palette {

// Being inline, each constant is one object across all the sources that include this header.
inline constexpr glm::vec4 kWhite = rgb(0xffffff);
inline constexpr glm::vec4 kCream = rgb(0xfff4e0);
inline constexpr glm::vec4 kInk = rgb(0x3b2f4a);  // eyes, slots, burners
inline constexpr glm::vec4 kGlass = rgb(0x4a4560);

inline constexpr glm::vec4 kHero = rgb(0xffc23d);
inline constexpr glm::vec4 kBlush = rgb(0xff8f9e);

inline constexpr glm::vec4 kGold = rgb(0xffd23f);
inline constexpr glm::vec4 kGoldLight = rgb(0xfff1a0);

inline constexpr glm::vec4 kMint = rgb(0x8fe3cf);
inline constexpr glm::vec4 kTeal = rgb(0x5cc6b8);
inline constexpr glm::vec4 kCoral = rgb(0xff7f6e);
inline constexpr glm::vec4 kPink = rgb(0xff9ec4);
inline constexpr glm::vec4 kStrawberry = rgb(0xff6f91);
inline constexpr glm::vec4 kSky = rgb(0x8ecdf5);
inline constexpr glm::vec4 kLavender = rgb(0xc3b1f2);
inline constexpr glm::vec4 kButter = rgb(0xffe08a);
inline constexpr glm::vec4 kPeach = rgb(0xffb88c);

inline constexpr glm::vec4 kSteel = rgb(0xd3dbe4);
inline constexpr glm::vec4 kSteelDark = rgb(0x98a4b3);

inline constexpr glm::vec4 kSponge = rgb(0xf9d79c);
inline constexpr glm::vec4 kIcing = rgb(0xfff7f2);
inline constexpr glm::vec4 kCherry = rgb(0xe8344e);
inline constexpr glm::vec4 kStem = rgb(0x6b8e3a);
inline constexpr glm::vec4 kCoffee = rgb(0x7a4a2e);
inline constexpr glm::vec4 kJam = rgb(0xd9366e);
inline constexpr glm::vec4 kToast = rgb(0xfde6b8);
inline constexpr glm::vec4 kCrust = rgb(0xd08c45);

inline constexpr glm::vec4 kWood = rgb(0xd19a62);
inline constexpr glm::vec4 kWoodDark = rgb(0xa8703f);
inline constexpr glm::vec4 kWoodShade = rgb(0x6b4528);  // end grain inside a hole

inline constexpr glm::vec4 kAnt = rgb(0xe25a4f);
inline constexpr glm::vec4 kAntDark = rgb(0x5a2e35);

}  // namespace palette
}  // namespace quibbo::art

#pragma once
// What a rewarded-ad button offers; stored as a 32-bit signed integer.

#include <cstdint>
#include <string>

namespace quibbo {

enum class RewardType : std::int32_t {
    ExtraCoins = 0,
    SkipLevel = 1,
    ExtraStar = 2,
};

// "ExtraCoins", "SkipLevel", "ExtraStar".
std::string rewardTypeName(RewardType type);

}  // namespace quibbo

/*
 * Gives a reward type's name as text; a value outside the named cases comes back as its number in
 * decimal.
 */
#include "game/rewards/reward_type.h"

namespace quibbo {

std::string rewardTypeName(RewardType type) {
    switch (type) {
        case RewardType::ExtraCoins:
            return "ExtraCoins";
        case RewardType::SkipLevel:
            return "SkipLevel";
        case RewardType::ExtraStar:
            return "ExtraStar";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace quibbo

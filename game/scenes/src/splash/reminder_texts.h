#pragma once
// The daily reminder's titles and texts, one list for both phone builds.

#include <string>
#include <vector>

namespace quibbo::reminder_texts {

inline const std::vector<std::string> kTitles = {
    "Quibbo misses you!",
    "The oven is warm",
    "A cake is waiting",
    "Ready for a wobble?",
};

inline const std::vector<std::string> kTexts = {
    "Three stars are hiding on today's table. Can you find them?",
    "Your next level is ready. Tip Quibbo to the cake!",
    "The mixers are spinning and the kettles are puffing. Come and play!",
    "A quick level before dinner? Quibbo is ready to roll.",
};

}  // namespace quibbo::reminder_texts

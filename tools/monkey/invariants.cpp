/*
 * Judges one snapshot of the save, given as keys and texts, and returns a message for each problem
 * found. Every call also stores its snapshot for the next call to compare with, so the calls must
 * follow the frames in order. The first call has nothing to compare with and can only check
 * ranges.
 */
#include "invariants.h"

#include <charconv>

namespace qb::tools {
namespace {

// Each price a spend takes off the wallet: a continue on the lose panel, a play of the prize
// machine.
constexpr int kSpendPrices[] = {7, 10};

// The whole text must be an integer: "12" passes, while "12a", "1.5" and an overflow fail. After
// "12a" `value` already holds 12, so look at the result first.
bool number(const std::string& text, long long& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

bool isStarsKey(const std::string& key) {
    return key.starts_with("Level") && key.ends_with("CollectedStars");
}

}  // namespace

std::vector<std::string> SaveInvariants::check(const std::vector<PrefEntry>& now) {
    std::vector<std::string> problems;
    std::map<std::string, std::string> values;
    for (const PrefEntry& e : now) values[e.key] = e.value;
    for (const auto& [key, text] : values) {
        long long value = 0, was = 0;
        const bool isNumber = number(text, value);
        const auto before = last_.find(key);
        const bool hadNumber = before != last_.end() && number(before->second, was);
        if (key == "Coins" || key == "TotalCoins") {
            if (isNumber && value < 0) problems.push_back(key + " fell below 0: " + text);
            // A fall from 50 to 43 is a spend of 7 and passes; 50 to 45 matches no price and is
            // reported.
            if (isNumber && hadNumber && value < was) {
                bool spend = false;
                for (int price : kSpendPrices) spend = spend || was - value == price;
                if (!spend)
                    problems.push_back(key + " fell from " + before->second + " to " + text +
                                       ", which no spend costs");
            }
        } else if (isStarsKey(key)) {
            if (!isNumber || value < 0 || value > 3)
                problems.push_back(key + " is " + text + ", not 0 to 3 stars");
        } else if (key == "Current_Level_Number") {
            if (isNumber && hadNumber && value < was)
                problems.push_back(key + " fell from " + before->second + " to " + text);
        }
    }
    // Replaced only after the loop, because `before` points into the old map.
    last_ = std::move(values);
    return problems;
}

}  // namespace qb::tools

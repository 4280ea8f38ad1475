/*
 * Joins the parts with underscores after reducing each to characters a test name may hold, and
 * falls back to "Empty" when nothing is left.
 */
#include "support/param_name.h"

#include <cctype>

namespace qb::test {

std::string paramNameOf(const std::vector<std::string>& parts) {
    std::string name;
    for (const std::string& part : parts) {
        // Looks at the text so far, not the part's index: {"", "a"} gives "a", but {"a", "", "b"}
        // gives "a__b".
        if (!name.empty()) name += '_';
        for (std::size_t i = 0; i < part.size(); ++i) {
            // isalnum is undefined for negative values, which a plain char can hold.
            const unsigned char c = static_cast<unsigned char>(part[i]);
            if (std::isalnum(c))
                name += static_cast<char>(c);
            else if (c == '-')
                name += i == 0 ? 'm' : '_';
            else if (c == '.')
                name += 'p';
        }
    }
    return name.empty() ? "Empty" : name;
}

}  // namespace qb::test

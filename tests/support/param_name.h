#pragma once
// Readable names for the rows of table-driven tests, so a failing row says which one it is:
// paramName("Quibbly Cake", 1, -0.5f) is "QuibblyCake_1_m0p5". GoogleTest takes only letters,
// digits and underscores: a leading minus becomes "m", a point "p", a dash inside "_", and
// anything else is left out.

#include <sstream>
#include <string>
#include <vector>

namespace qb::test {

std::string paramNameOf(const std::vector<std::string>& parts);

template <class... Parts>
std::string paramName(const Parts&... parts) {
    std::vector<std::string> texts;
    (
        [&] {
            std::ostringstream out;
            out << parts;
            texts.push_back(out.str());
        }(),
        ...);
    return paramNameOf(texts);
}

}  // namespace qb::test

#include "engine/core/number_text.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace qb {
namespace {

// What strtod accepts beyond from_chars's grammar: leading space, a '+', hexadecimal.
bool looksLikeFromChars(std::string_view text) {
    if (text.empty()) return false;
    const char first = text[0] == '-' && text.size() > 1 ? text[1] : text[0];
    if (first == '+' || first == ' ' || (first >= '\t' && first <= '\r')) return false;
    return text.find_first_of("xX") == std::string_view::npos;
}

template <class Real>
std::optional<Real> parse(std::string_view text, Real (*convert)(const char*, char**)) {
    if (!looksLikeFromChars(text)) return std::nullopt;
    const std::string copy(text);  // strtod reads up to a NUL
    char* end = nullptr;
    errno = 0;
    const Real value = convert(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size()) return std::nullopt;
    if (errno == ERANGE && std::isinf(value)) return std::nullopt;
    return value;
}

}  // namespace

std::optional<float> parseFloat(std::string_view text) {
    return parse<float>(text, std::strtof);
}

std::optional<double> parseDouble(std::string_view text) {
    return parse<double>(text, std::strtod);
}

std::string floatText(float value) {
    char buffer[32];
    for (int digits = 1;; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
        // Nine digits always read back; a NaN never compares equal.
        if (digits == 9 || std::isnan(value) || std::strtof(buffer, nullptr) == value)
            return buffer;
    }
}

}  // namespace qb

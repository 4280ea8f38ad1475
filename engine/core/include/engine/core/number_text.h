#pragma once
// Floating-point numbers to and from text, the same on every standard library: the browser
// build's libc++ has no floating-point std::from_chars or std::to_chars.
//   parse*: the whole text must be a number as std::from_chars reads one (an optional '-',
//     digits with an optional point and exponent, "inf" or "nan"): no space, '+' or hex.
//     Out of the type's range is no number.
//   floatText: the shortest text that reads back as the same float ("0.1", "1e+10").

#include <optional>
#include <string>
#include <string_view>

namespace qb {

std::optional<float> parseFloat(std::string_view text);
std::optional<double> parseDouble(std::string_view text);
std::string floatText(float value);

}  // namespace qb

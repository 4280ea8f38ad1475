#pragma once
// UTF-8 text to code points; broken sequences become U+FFFD, one per bad byte.

#include <string>
#include <string_view>

namespace qb {

std::u32string decodeUtf8(std::string_view text);

}  // namespace qb

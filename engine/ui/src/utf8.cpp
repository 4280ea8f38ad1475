/*
 * Turns UTF-8 bytes into code points, one sequence at a time. Malformed input does not stop it:
 * each byte that starts no valid sequence becomes U+FFFD.
 */
#include "engine/ui/utf8.h"

namespace qb {

std::u32string decodeUtf8(std::string_view text) {
    constexpr char32_t kReplacement = 0xFFFD;
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = lead < 0x80           ? 1
                     : (lead >> 5) == 0x6  ? 2
                     : (lead >> 4) == 0xE  ? 3
                     : (lead >> 3) == 0x1E ? 4
                                           : 0;
        char32_t cp = length == 1   ? lead
                      : length == 2 ? lead & 0x1F
                      : length == 3 ? lead & 0x0F
                                    : lead & 0x07;
        // A sequence cut off by the end of the text fails here, before its missing bytes are read.
        bool ok = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
        for (int k = 1; ok && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            ok = (next & 0xC0) == 0x80;
            cp = (cp << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past Unicode are refused too.
        static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        // For example, C0 80 decodes to 0, below the 0x80 that two bytes must reach, so it is
        // refused.
        ok = ok && cp >= kSmallest[length] && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
        if (ok) {
            out.push_back(cp);
            i += static_cast<std::size_t>(length);
        } else {
            out.push_back(kReplacement);
            // Only one byte is skipped, so E2 41 gives U+FFFD and then "A".
            ++i;
        }
    }
    return out;
}

}  // namespace qb

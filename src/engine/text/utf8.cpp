/*
 * Decodes one UTF-8 character per call, checking lead byte, continuation bytes and final value in
 * turn.
 */
#include "engine/text/utf8.h"

#include <cstdint>

namespace Utf8 {

char32_t Next(std::string_view text, size_t& at) {
    constexpr char32_t Replacement = U'\uFFFD';
    const auto lead = uint8_t(text[at++]);
    if (lead < 0x80) return lead;
    int extra = lead >= 0xF0 && lead < 0xF5 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 && lead < 0xE0 ? 1 : -1;
    // Leads from 0xF5 up got 2 above and are rejected here.
    if (extra < 0 || (lead >= 0xF0 && extra != 3)) return Replacement;
    char32_t value = lead & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        // The offending byte isn't consumed: E2 41 reads as U+FFFD, then "A".
        if (at >= text.size() || (uint8_t(text[at]) & 0xC0) != 0x80) return Replacement;
        value = value << 6 | (uint8_t(text[at++]) & 0x3F);
    }
    static constexpr char32_t Smallest[] = {0, 0x80, 0x800, 0x10000};
    if (value < Smallest[extra] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return Replacement;
    return value;
}

}  // namespace Utf8

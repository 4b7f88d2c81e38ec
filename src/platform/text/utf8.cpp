/*
 * Checks UTF-8 in one pass, decoding each sequence to its code point so that its range can be
 * tested too.
 */
#include "platform/text/utf8.h"

#include <cstdint>

bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<std::uint8_t>(text[i]);
        int length;
        std::uint32_t point;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xe0) == 0xc0) {
            length = 2, point = lead & 0x1f;
        } else if ((lead & 0xf0) == 0xe0) {
            length = 3, point = lead & 0x0f;
        } else if ((lead & 0xf8) == 0xf0) {
            length = 4, point = lead & 0x07;
        } else {
            return false;
        }
        // Must come before the loop below, which reads length - 1 bytes past the lead.
        if (text.size() - i < std::size_t(length)) return false;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<std::uint8_t>(text[i + k]);
            if ((next & 0xc0) != 0x80) return false;
            point = (point << 6) | (next & 0x3f);
        }
        // Indexed by sequence length, the least point that needs it: C0 80 decodes to 0, below
        // 0x80, and is refused.
        constexpr std::uint32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (point < Smallest[length] || point > 0x10ffff || (point >= 0xd800 && point <= 0xdfff)) return false;
        i += length;
    }
    return true;
}

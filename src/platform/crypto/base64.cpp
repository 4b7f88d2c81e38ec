/*
 * Converts bytes to padded Base64 text and back. Decode skips whitespace and returns nullopt for
 * foreign characters, misplaced padding or an incomplete group of four; empty text gives empty
 * bytes.
 */
#include "platform/crypto/base64.h"

#include <array>

namespace Base64 {
namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::int8_t NotInAlphabet = -1;

constexpr std::array<std::int8_t, 256> MakeValues() {
    std::array<std::int8_t, 256> values{};
    values.fill(NotInAlphabet);
    // The cast keeps characters above 127 from becoming negative indexes.
    for (std::size_t i = 0; i < Alphabet.size(); ++i) values[static_cast<unsigned char>(Alphabet[i])] = std::int8_t(i);
    return values;
}

constexpr auto Values = MakeValues();

constexpr bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

std::string Encode(ByteView bytes) {
    std::string text;
    // Every started group of three bytes takes four symbols: 4 bytes need 6 / 3 * 4 = 8.
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = std::uint32_t(bytes[i]) << 16;
        if (count > 1) group |= std::uint32_t(bytes[i + 1]) << 8;
        if (count > 2) group |= bytes[i + 2];
        for (std::size_t k = 0; k < 4; ++k) {
            // A group of n bytes fills n + 1 symbols and pads the rest: the single byte 0x4D
            // becomes "TQ==".
            text += k <= count ? Alphabet[(group >> (18 - 6 * k)) & 0x3f] : '=';
        }
    }
    return text;
}

std::optional<Bytes> Decode(std::string_view text) {
    Bytes bytes;
    bytes.reserve(text.size() / 4 * 3);
    std::uint32_t group = 0;
    std::size_t symbols = 0;
    std::size_t padding = 0;
    for (const char c : text) {
        if (IsSpace(c)) continue;
        ++symbols;
        if (c == '=') {
            if (++padding > 2) return std::nullopt;
            continue;
        }
        const std::int8_t value = Values[static_cast<unsigned char>(c)];
        // Nothing but padding or whitespace may follow the first '='.
        if (value == NotInAlphabet || padding > 0) return std::nullopt;
        group = (group << 6) | std::uint32_t(value);
        if (symbols % 4 == 0) {
            bytes.insert(bytes.end(), {std::uint8_t(group >> 16), std::uint8_t(group >> 8), std::uint8_t(group)});
            group = 0;
        }
    }
    if (symbols % 4 != 0) return std::nullopt;
    // The last group lacks the symbols that padding stands for: three (18 bits) or two (12 bits).
    if (padding == 1) bytes.insert(bytes.end(), {std::uint8_t(group >> 10), std::uint8_t(group >> 2)});
    // For "TQ==" the group is 19 * 64 + 16 = 1232, and dropping its four filler bits gives 77,
    // which is 0x4D.
    if (padding == 2) bytes.push_back(std::uint8_t(group >> 4));
    return bytes;
}

}  // namespace Base64

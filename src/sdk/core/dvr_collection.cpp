/*
 * Reduces variable keys to one comparable form, so "I_First_Is" and "first_is" both become
 * "FIRST_IS".
 */
#include "sdk/core/dvr_collection.h"

#include <algorithm>
#include <cctype>

namespace KivoGames::Orvex {

std::string_view StripLegacyPrefix(std::string_view key) {
    constexpr std::string_view prefixes = "BbIiFfSs";
    // Strips one prefix at most, so "I_S_X" leaves "S_X"; the result still points into the
    // caller's text.
    if (key.size() >= 2 && key[1] == '_' && prefixes.find(key[0]) != std::string_view::npos) key.remove_prefix(2);
    return key;
}

std::string NormalisedKey(std::string_view key) {
    std::string normalised(StripLegacyPrefix(key));
    std::ranges::transform(normalised, normalised.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return normalised;
}

}  // namespace KivoGames::Orvex

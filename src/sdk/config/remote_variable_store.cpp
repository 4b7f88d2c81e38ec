/*
 * Files each remote variable's raw JSON in a map under a normalised key; writing and reading share
 * the key function, so "i_Gems" and "GEMS" reach the same entry.
 */
#include "sdk/config/remote_variable_store.h"

#include <cctype>

namespace KivoGames::Orvex {

std::string StoreKey(std::string_view name) {
    static constexpr std::string_view prefixes = "BbIifFsS";
    if (name.size() >= 2 && name[1] == '_' && prefixes.find(name[0]) != std::string_view::npos) name.remove_prefix(2);
    std::string key(name);
    for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return key;
}

void RawDvrStore::Update(const Kivo::Sdk::Cohorix::Parameters& parameters) {
    // A repeated name overwrites the earlier value, and names absent from the parameters keep
    // theirs.
    for (const auto& [name, value] : parameters) _raw[StoreKey(name)] = value;
}

std::optional<std::string> RawDvrStore::RawValue(std::string_view name) const {
    const auto found = _raw.find(StoreKey(name));
    if (found == _raw.end()) return std::nullopt;
    return found->second;
}

}  // namespace KivoGames::Orvex

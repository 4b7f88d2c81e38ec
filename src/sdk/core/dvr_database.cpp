#include "sdk/core/dvr_database.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "platform/log.h"

namespace KivoGames::Orvex {

namespace {

// Key order of objects must not make two equal values differ, so the comparison form sorts keys.
std::string Canonical(const nlohmann::ordered_json& value) { return nlohmann::json(value).dump(); }

// An unsigned number is read as one: read as a signed one, a number past that range would wrap round.
bool FitsInt(const nlohmann::ordered_json& value) {
    if (value.is_number_unsigned()) return value.get<uint64_t>() <= uint64_t(std::numeric_limits<int>::max());
    const auto number = value.get<int64_t>();
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

}  // namespace

void DvrDatabase::Update(std::string_view parametersJson) {
    try {
        const auto parameters = nlohmann::ordered_json::parse(parametersJson);
        for (const auto& [key, value] : parameters.items()) {
            const std::string canonical = Canonical(value);
            if (const auto* raw = Raw.TryGet(key); raw && raw->Value() == canonical) continue;
            Raw.AddOrSet(NormalisedKey(key), canonical);
            if (value.is_number_integer()) {
                if (FitsInt(value))
                    Ints.AddOrSet(key, value.get<int>());
                else
                    Doubles.AddOrSet(key, value.get<double>());
            } else if (value.is_number()) {
                Doubles.AddOrSet(key, value.get<double>());
            } else if (value.is_string()) {
                Strings.AddOrSet(key, value.get<std::string>());
            } else if (value.is_boolean()) {
                Booleans.AddOrSet(key, value.get<bool>());
            } else {
                Log::Error("Cannot recognize standard type {} : please get in touch with your publishing manager.",
                           value.type_name());
            }
        }
    } catch (const std::exception& error) {
        Log::Error("There was an error trying to update DVR database: {}", error.what());
    }
}

DvrDatabase& TheDvrDatabase() {
    static Orvex::DvrDatabase database;
    return database;
}

}  // namespace KivoGames::Orvex

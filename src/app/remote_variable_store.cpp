/*
 * Stores each batch of remote answers twice: as raw text, and as one parsed object for the typed
 * variables.
 */
#include "app/remote_variable_store.h"

#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "sdk/config/orvex_config.h"

void TypedRemoteVariableStore::Update(const Kivo::Sdk::Cohorix::Parameters& parameters) {
    _raw.Update(parameters);
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [name, json] : parameters) {
        nlohmann::ordered_json value = nlohmann::ordered_json::parse(json, nullptr, false);
        // Parsing with exceptions off returns a discarded value on bad text, so one broken
        // variable does not stop the others.
        if (value.is_discarded()) {
            Log::Warning("The remote variable {} is not JSON and keeps its value", name);
            continue;
        }
        object[name] = std::move(value);
    }
    KivoGames::Orvex::Config::DvrDatabase().Update(object.dump());
}

#pragma once

#include "sdk/config/remote_variable_store.h"

/// Feeds the live-ops answers into the game's typed remote variables, and keeps their raw text for the SDK's
/// configuration patches.
class TypedRemoteVariableStore final : public KivoGames::Orvex::IDvrStore {
public:
    void Update(const Kivo::Sdk::Cohorix::Parameters& parameters) override;
    std::optional<std::string> RawValue(std::string_view name) const override { return _raw.RawValue(name); }

private:
    KivoGames::Orvex::RawDvrStore _raw;
};

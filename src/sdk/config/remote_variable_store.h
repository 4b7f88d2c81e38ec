#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/config/cohorix_data.h"

/// What the remote-variable layer needs of the store of remote variables: take a configuration's parameters, and
/// give the raw JSON of a variable by name for the configuration patches. The typed store (observable variables by
/// kind) implements this and is installed with `KivoGames::Orvex::Config::SetStore`; until then `RawDvrStore`
/// keeps the raw values alone.
namespace KivoGames::Orvex {

class IDvrStore {
public:
    virtual ~IDvrStore() = default;
    /// Applies the (name, JSON) pairs in order; a value equal to the one held changes nothing.
    virtual void Update(const Kivo::Sdk::Cohorix::Parameters& parameters) = 0;
    /// The variable's JSON, or none; names compare without regard to case.
    virtual std::optional<std::string> RawValue(std::string_view name) const = 0;
};

class RawDvrStore final : public IDvrStore {
public:
    void Update(const Kivo::Sdk::Cohorix::Parameters& parameters) override;
    std::optional<std::string> RawValue(std::string_view name) const override;

private:
    std::map<std::string, std::string, std::less<>> _raw;
};

/// The key the store files a variable under: legacy one-letter prefixes ("I_", "s_", ...) dropped, upper case.
std::string StoreKey(std::string_view name);

}  // namespace KivoGames::Orvex

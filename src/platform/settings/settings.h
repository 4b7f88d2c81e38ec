#pragma once

#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/log.h"

/// A settings file or override that can't be used. The message names the key and, for the password, never the
/// value.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The game's settings: assets/settings.json, then the command line's `--set KEY=VALUE` overrides in order. Every
/// key must be known and every value valid, or loading throws SettingsError. The save password can't be overridden,
/// since every stored file depends on it, and `Describe` leaves it out so it never reaches a log.
struct Settings {
    enum class AdBackend { Dummy, Network };

    std::string savePassword;
    /// The connectivity probe's address; empty passes without a request.
    std::string probeUrl;
    /// The live-ops service; empty sends nothing.
    std::string liveOpsUrl;
    AdBackend adBackend = AdBackend::Dummy;
    /// With the network back end: the script the stand-in ad vendors follow; empty for ads that always fill.
    std::string adNetworkScript;
    Log::Level logLevel = Log::Level::Warning;

    static Settings Load(const std::filesystem::path& file, std::span<const std::string> overrides = {});

    /// Applies one "KEY=VALUE".
    void Override(std::string_view assignment);

    /// One line of every setting but the password.
    std::string Describe() const;
};

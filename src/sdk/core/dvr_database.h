#pragma once

#include <string>
#include <string_view>

#include "sdk/core/dvr_collection.h"

namespace KivoGames::Orvex {

/// The store of remote variables, one collection per value kind. `Raw` keeps each value as it arrived, as compact
/// JSON text under the upper-case key, so an update that repeats it changes nothing.
class DvrDatabase {
public:
    DvrCollection<bool> Booleans;
    DvrCollection<int> Ints;
    DvrCollection<double> Doubles;
    DvrCollection<std::string> Strings;
    DvrCollection<std::string> Raw;

    /// Applies the live-ops parameters, a JSON object of key to value, in its order. Whole numbers go to `Ints`
    /// (those beyond its range to `Doubles`), other numbers to `Doubles`, texts to `Strings`, true and false to
    /// `Booleans`; any other kind is logged and passed over. A malformed text is logged and changes nothing.
    void Update(std::string_view parametersJson);
};

/// The one store of remote variables, made on first use, so every accessor works with its default before the
/// live-ops service has answered. The remote-variable layer (`Config`) reaches it as `Config::DvrDatabase()`.
DvrDatabase& TheDvrDatabase();

}  // namespace KivoGames::Orvex

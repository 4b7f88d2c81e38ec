#pragma once

#include <string>

class Archive;

/// A language the game's texts come in, as listed in the locales file: its code ("en", "fr"), its name in English,
/// its name in itself ("Français"), and how its numbers are written.
struct Locale {
    std::string code;
    std::string name;
    std::string nativeName;
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";

    void Fields(Archive& archive);
};

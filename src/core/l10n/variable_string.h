#pragma once

#include <optional>
#include <string>

#include "engine/localisation/localized_string.h"

class Archive;

/// A text that is either plain or localised: popups and rewards take either.
struct VariableString {
    std::string notLocalizedString;
    LocalizedString localizedString;
    bool useLocalized = false;

    VariableString() = default;
    VariableString(std::string text) : notLocalizedString(std::move(text)) {}
    VariableString(const char* text) : notLocalizedString(text) {}
    VariableString(LocalizedString localized) : localizedString(std::move(localized)), useLocalized(true) {}

    /// The localised string, when it is one.
    const LocalizedString* Localized() const { return useLocalized ? &localizedString : nullptr; }
    /// The text now: the localised one in the selected language, or the plain one.
    std::string ToString() const { return useLocalized ? localizedString.GetText() : notLocalizedString; }

    void Fields(Archive& archive);
};

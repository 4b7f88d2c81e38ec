#pragma once

#include <string>

/// A label that shows a string of the string tables by key and follows the language. The localisation's label
/// component implements it; controls here find it among their children without depending on it.
class ILocalizedText {
public:
    virtual ~ILocalizedText() = default;
    virtual void SetText(const std::string& tableKey) = 0;
};

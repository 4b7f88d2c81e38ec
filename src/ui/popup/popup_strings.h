#pragma once

#include <string>

#include "engine/localisation/localized_string.h"

/// The popups' own string table, "Popups".
namespace PopupStrings {

inline constexpr const char* Table = "Popups";

inline LocalizedString Text(std::string entry) { return {Table, std::move(entry)}; }

}  // namespace PopupStrings

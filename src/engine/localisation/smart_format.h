#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/localisation/locale.h"
#include "engine/localisation/localized_variable.h"

using NamedVariable = std::pair<std::string, LocalizedVariable>;

/// Fills the slots of a localised text. "{name}" is the variable of that name; "{name:F2}" a number with two
/// decimals, "{name:N0}" one with its digits grouped, "{name:D3}" a whole number padded to three digits, each with
/// the locale's separators; "{{" and "}}" are braces. A slot that names no variable stays as it is written, and a
/// format that does not fit is dropped; both are reported through `problem`, and neither throws.
std::string SmartFormat(std::string_view pattern, std::span<const NamedVariable> variables, const Locale& locale,
                        const std::function<void(std::string_view problem)>& problem);

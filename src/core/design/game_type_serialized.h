#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/data/archive.h"

/// Names one of the eight level mini-game states by its full type name, as authored data and saves hold it.
struct GameTypeSerialized {
    std::string fullName;

    /// The mini-game state's type name when `fullName` is one of `GameStateManager::GameStates`, exactly; else none.
    std::optional<std::string_view> MinigameType() const;

    void Fields(Archive& archive) { archive("fullName", fullName); }
};

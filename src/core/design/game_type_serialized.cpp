/*
 * Matches a stored type name against GameStates; the returned view refers to the list's entry, not
 * to fullName.
 */
#include "core/design/game_type_serialized.h"

#include <algorithm>

#include "core/states/game_state_manager.h"

std::optional<std::string_view> GameTypeSerialized::MinigameType() const {
    const auto& games = GameStateManager::GameStates;
    const auto found = std::ranges::find(games, fullName);
    if (found == games.end()) return std::nullopt;
    return *found;
}

#pragma once

#include <string_view>

namespace TournamentBattle {

/// How a battle ended, always seen from the player. The values are saved and sent to analytics by name.
enum class BattleMatchResult { Win = 0, Draw = 1, Lose = 2 };

constexpr std::string_view BattleMatchResultName(BattleMatchResult result) {
    switch (result) {
        case BattleMatchResult::Win: return "Win";
        case BattleMatchResult::Draw: return "Draw";
        case BattleMatchResult::Lose: return "Lose";
    }
    return "Unknown";
}

}  // namespace TournamentBattle

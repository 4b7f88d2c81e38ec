/*
 * Picks the prize-game chances for a win count and archives them.
 */
#include "core/design/economy_settings.h"

#include <algorithm>

ThreeCardGameSettings::MatchProbabilities ThreeCardGameSettings::ForWins(int wins) const {
    // Raising the count to 1 first keeps the unsigned row from wrapping. With two rows, 0 or 1
    // wins use row 0, 2 use row 1, and 3 the base pair.
    const size_t row = static_cast<size_t>(std::max(wins, 1) - 1);
    if (row < firstMatchesProbabilities.size()) return firstMatchesProbabilities[row];
    return {firstRevealProbability, secondRevealProbability};
}

void ThreeCardGameSettings::Fields(Archive& archive) {
    archive("firstRevealProbability", firstRevealProbability);
    archive("secondRevealProbability", secondRevealProbability);
    archive("firstMatchesProbabilities", firstMatchesProbabilities);
}

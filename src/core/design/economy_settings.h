#pragma once

#include <cstdint>
#include <vector>

#include "engine/data/resources.h"

/// How often the mini-game loop offers challenge levels.
class MonetizationSettings : public Asset {
public:
    /// Levels to complete before a challenge level is offered again.
    int32_t challengeLevelDelay = 3;

    void Fields(Archive& archive) override { archive("challengeLevelDelay", challengeLevelDelay); }
};

/// The chances of the three-card prize game after a trophy-road win: the base pair, and per number of wins a row
/// that overrides it (row i for i + 1 wins, row 0 also for none); past the last row the base pair applies.
class ThreeCardGameSettings : public Asset {
public:
    struct MatchProbabilities {
        float firstRevealProbability = 0;
        float secondRevealProbability = 0;

        void Fields(Archive& archive) {
            archive("firstRevealProbability", firstRevealProbability);
            archive("secondRevealProbability", secondRevealProbability);
        }
    };

    float firstRevealProbability = 0.3f;
    float secondRevealProbability = 0.6f;
    std::vector<MatchProbabilities> firstMatchesProbabilities;

    /// The pair in force after this many trophy-road wins.
    MatchProbabilities ForWins(int wins) const;

    void Fields(Archive& archive) override;
};

#pragma once

#include <memory>

#include "collection/rewards/reward.h"
#include "core/services/random/range.h"
#include "engine/animation/curve.h"
#include "engine/data/resources.h"

class Currency;

/// The trophy road's design settings, authored once and read-only at run time: trophies per match result, the curve
/// that sets the opponent's power from the player's trophies, easy battles, and the challenge match and super-pack
/// video offers. A new object holds the defaults below; the curve, currency and guaranteed reward are authored.
class TrophyRoadSettings final : public Asset {
public:
    int winTrophiesReward = 50;
    int drawTrophiesReward = 30;
    int loseTrophiesReward = 0;
    /// Bounds of the opponent deck's target power.
    RangeInt deckPowerRange{20, 100};
    /// Bounds of the difficulty, a percentage applied to the player's deck power.
    RangeFloat difficultyRange{-40.f, -10.f};
    /// The trophy span the difficulty curve covers.
    RangeInt difficultyTrophiesRange{0, 15000};
    /// Maps the trophy position (0..1) to a position inside `difficultyRange`.
    Curve difficultyCurve;
    RangeFloat difficultyVarianceRange{-5.f, 5.f};
    float easyBattleDifficultyDecrement = 5.f;
    /// Percentage added, rounded up, to the opponent deck's power where it is shown.
    float opponentPowerFakeIncrement = 10.f;
    /// The free challenge match by video is offered every this many trophy-road matches.
    int challengeMatchRVInterval = 3;
    /// Fraction added to the opponent's power in a challenge match.
    float challengeMatchIncrementPercent = 0.3f;
    int superPackRVWinsInterval = 3;
    int superPackRVMaxPerLeague = 3;
    int trophiesToUnlockChallenge = 600;
    Currency* currencyToPlay = nullptr;
    int amountToPlay = 200;
    /// Applied when a challenge match starts and shown after its result.
    std::unique_ptr<Reward> guaranteedReward;

    /// The design's settings, or the defaults above while none are authored.
    static const TrophyRoadSettings& Current();

    /// The opponent deck's target power, in 32-bit float arithmetic: the difficulty from the curve, lowered in an
    /// easy battle or varied at random otherwise, clamped to its range, applied to the player's power and rounded
    /// up; a challenge match adds its share before the final clamp to `deckPowerRange`.
    int GetOpponentPower(int playerTrophies, int playerPower, bool challengeMatch, bool easyBattle) const;
    /// As above, easy when the trophy-road section has easy battles left.
    int GetOpponentPower(int playerTrophies, int playerPower, bool challengeMatch) const;
    /// The road opens once a tournament event is completed and no event is left open; once open, it stays open.
    static bool TrophyRoadCanBeUnlocked();

    void Fields(Archive& archive) override;
};

/*
 * Turns the player's trophies and deck power into the opponent's target power, and decides when
 * the road may open. The three-argument GetOpponentPower looks up the easy-battle state in the
 * save and passes it to the four-argument one, which does the arithmetic. Current supplies the
 * settings both work on. Fields and the two Serialize overloads describe the authored form.
 */
#include "modes/trophy_road/trophy_road_settings.h"

#include <algorithm>
#include <cmath>

#include "collection/currencies/currency.h"
#include "core/design/game_design.h"
#include "core/saves/save_load_manager.h"
#include "liveops/live_events/game_events_manager.h"
#include "modes/trophy_road/trophy_road_manager.h"
#include "platform/log.h"

// Curves are authored as their keys and wrap modes.
static void Serialize(Archive& archive, CurveKey& key) {
    // BeginObject and EndObject must stay paired, or the fields that follow land at the wrong
    // level.
    archive.BeginObject();
    archive("time", key.time);
    archive("value", key.value);
    archive("inTangent", key.inTangent);
    archive("outTangent", key.outTangent);
    archive.EndObject();
}

static void Serialize(Archive& archive, Curve& curve) {
    archive.BeginObject();
    archive("keys", curve.keys);
    archive("preWrapMode", curve.preWrapMode);
    archive("postWrapMode", curve.postWrapMode);
    archive.EndObject();
}

// Example with the default ranges: a difficulty of -25 and a player power of 50 give 0.75 * 50 =
// 37.5, rounded up to 38. A challenge match adds floor(0.3 * 38) = 11, making 49, which lies
// within 20 to 100.
int TrophyRoadSettings::GetOpponentPower(int playerTrophies, int playerPower, bool challengeMatch,
                                         bool easyBattle) const {
    const float t = difficultyTrophiesRange.InverseEvaluate(playerTrophies);
    const float c = difficultyCurve.Evaluate(t);
    float d = difficultyRange.Evaluate(c);
    d = easyBattle ? d - easyBattleDifficultyDecrement : d + difficultyVarianceRange.RandomValue();
    // Keeps the decrement or variance from leaving the authored range: -38 lowered by 5 is -43 and
    // becomes -40.
    d = std::clamp(d, difficultyRange.min, difficultyRange.max);
    int power = static_cast<int>(std::ceil((d / 100.f + 1.f) * static_cast<float>(playerPower)));
    // Logged before the challenge share and the last clamp, so the returned power can differ.
    Log::Info("TrophyRoadProgress: {} -> t: {} -> difficulty: {} -> opponentPower: {}", t, c, d, power);
    if (challengeMatch)
        power += static_cast<int>(std::floor(challengeMatchIncrementPercent * static_cast<float>(power)));
    // Applied last, so even a challenge match cannot exceed the maximum, and a weak player deck
    // still meets at least the minimum.
    return std::clamp(power, deckPowerRange.min, deckPowerRange.max);
}

void TrophyRoadSettings::Fields(Archive& archive) {
    archive("winTrophiesReward", winTrophiesReward);
    archive("drawTrophiesReward", drawTrophiesReward);
    archive("loseTrophiesReward", loseTrophiesReward);
    archive("deckPowerRange", deckPowerRange);
    archive("difficultyRange", difficultyRange);
    archive("difficultyTrophiesRange", difficultyTrophiesRange);
    archive("difficultyCurve", difficultyCurve);
    archive("difficultyVarianceRange", difficultyVarianceRange);
    archive("easyBattleDifficultyDecrement", easyBattleDifficultyDecrement);
    archive("opponentPowerFakeIncrement", opponentPowerFakeIncrement);
    archive("challengeMatchRVInterval", challengeMatchRVInterval);
    archive("challengeMatchIncrementPercent", challengeMatchIncrementPercent);
    archive("superPackRVWinsInterval", superPackRVWinsInterval);
    archive("superPackRVMaxPerLeague", superPackRVMaxPerLeague);
    archive("trophiesToUnlockChallenge", trophiesToUnlockChallenge);
    archive("currencyToPlay", currencyToPlay);
    archive("amountToPlay", amountToPlay);
    archive("guaranteedReward", guaranteedReward);
}

const TrophyRoadSettings& TrophyRoadSettings::Current() {
    // Built once and kept for the program's life, so the returned reference stays valid. The
    // authored settings are looked up on every call and win as soon as they exist.
    static const TrophyRoadSettings defaults;
    const TrophyRoadSettings* authored = GameDesign::TrophyRoad<TrophyRoadSettings>();
    return authored ? *authored : defaults;
}

int TrophyRoadSettings::GetOpponentPower(int playerTrophies, int playerPower, bool challengeMatch) const {
    const bool easy = SaveLoadManager::Instance().trophyRoadSave.IsEasyBattle();
    return GetOpponentPower(playerTrophies, playerPower, challengeMatch, easy);
}

bool TrophyRoadSettings::TrophyRoadCanBeUnlocked() {
    using GameEvents::GameEventsManager;
    // These conditions matter only until the first league is unlocked. After that the fallback
    // below answers true even while an event is open, which lets CheckUnlockedLeague go on to
    // later leagues.
    if (GameEventsManager::CompletedTournamentEventsAmount() >= 1 && !GameEventsManager::HasUnlockedAndActiveEvents())
        return true;
    return TrophyRoad::TrophyRoadManager::TrophyRoadUnlocked();
}

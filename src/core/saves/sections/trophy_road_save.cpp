/*
 * Keeps the player's trophy-road progress in two levels: leagues by saved reference and, inside a
 * league, tiers by guid. Order matters: a league must be unlocked before it can be reached or have
 * a tier unlocked, and a tier must be unlocked before it can be completed; calls out of order log
 * a warning and change nothing. Match results add to a pending trophy sum, which
 * GetObtainedTrophies later pays into the Trophy currency. GetTrophies and HasTrophies read the
 * balance in the player section, so pending trophies do not count until they are paid out.
 */
#include "core/saves/sections/trophy_road_save.h"

#include <climits>

#include "battle/battle_match_result.h"
#include "collection/currencies/currency.h"
#include "collection/currencies/currency_manager.h"
#include "core/saves/save_load_manager.h"
#include "liveops/analytics/sdk_events.h"
#include "modes/trophy_road/league_order.h"
#include "modes/trophy_road/league_tier.h"
#include "modes/trophy_road/trophy_road_league_data.h"
#include "modes/trophy_road/trophy_road_settings.h"
#include "platform/log.h"

namespace {

const TrophyRoadSettings& Settings() { return TrophyRoadSettings::Current(); }

}  // namespace

void TrophyRoadSave::Init() {
    SaveData::Init();
    if (links.init) links.init(*this);
}

void TrophyRoadSave::Start() {
    // Removing leagues here also discards the tier progress stored inside them.
    leaguesProgress.RemoveIf(
        [this](const auto& league, const LeagueSave&) { return league.Dangles(*this, "leaguesProgress"); });
    // Counts only go up. Pending trophies and the win-lose balance may be below zero: a loss may cost trophies.
    const std::pair<const char*, int32_t*> counts[] = {{"matchesPlayed", &matchesPlayed},
                                                       {"wins", &wins},
                                                       {"losses", &losses},
                                                       {"winStreak", &winStreak},
                                                       {"loseStreak", &loseStreak},
                                                       {"easyBattlesAmount", &easyBattlesAmount},
                                                       {"superPackRVCounter", &superPackRVCounter},
                                                       {"superPackRVWins", &superPackRVWins}};
    // The table holds pointers to the members, so the repair writes straight into them: a stored
    // -3 wins becomes 0.
    for (const auto& [field, value] : counts) KeepInRange(field, *value, 0, INT32_MAX);
    if (links.start) links.start(*this);
}

void TrophyRoadSave::Fields(Archive& archive) {
    SaveData::Fields(archive);
    archive("trophiesObtained", trophiesObtained);
    archive("leaguesProgress", leaguesProgress);
    archive("matchesPlayed", matchesPlayed);
    archive("winLoseCounter", winLoseCounter);
    archive("wins", wins);
    archive("losses", losses);
    archive("winStreak", winStreak);
    archive("loseStreak", loseStreak);
    archive("easyBattlesAmount", easyBattlesAmount);
    archive("superPackRVCounter", superPackRVCounter);
    archive("superPackRVWins", superPackRVWins);
    archive("challengeMatchBought", challengeMatchBought);
    archive("firstChallengeMatchDone", firstChallengeMatchDone);
}

// Null means the league is not unlocked, as the entry's presence is the unlock mark. The pointer
// refers to the stored record, so callers change progress through it.
TrophyRoadSave::LeagueSave* TrophyRoadSave::Find(const TrophyRoad::TrophyRoadLeagueData& league) {
    return leaguesProgress.TryGet(league.GetSave<TrophyRoad::TrophyRoadLeagueData>());
}

const TrophyRoadSave::LeagueSave* TrophyRoadSave::Find(const TrophyRoad::TrophyRoadLeagueData& league) const {
    return leaguesProgress.TryGet(league.GetSave<TrophyRoad::TrophyRoadLeagueData>());
}

// Null covers three cases: the tier belongs to no league, its league is not unlocked, or the tier
// itself is not. The tier queries rely on this and need no checks of their own.
const TrophyRoadSave::TierSave* TrophyRoadSave::FindTier(const TrophyRoad::TrophyRoadLeagueTier& tier) const {
    const LeagueSave* league = tier.League() ? Find(*tier.League()) : nullptr;
    return league ? league->tiersProgress.TryGet(tier.guid) : nullptr;
}

void TrophyRoadSave::UnlockLeague(const TrophyRoad::TrophyRoadLeagueData& league) {
    if (HasUnlocked(league)) {
        Log::Warning("League {} is already unlocked!", league.AssetName());
        return;
    }
    const auto ordered = TrophyRoad::LeaguesInOrder();
    LeagueSave save;
    // The first league in order counts as reached as soon as it is unlocked; a later one waits for
    // ReachLeague. The comparison is by address, so the league passed must be the same object that
    // the ordered list holds.
    save.reached = !ordered.empty() && ordered.front() == &league;
    leaguesProgress.Add(league.GetSave<TrophyRoad::TrophyRoadLeagueData>(), std::move(save));
    SetDirty();
}

bool TrophyRoadSave::HasUnlocked(const TrophyRoad::TrophyRoadLeagueData& league) const {
    return Find(league) != nullptr;
}

// There is no check for a league already reached: a repeated call sends the event and resets the
// counter again.
void TrophyRoadSave::ReachLeague(const TrophyRoad::TrophyRoadLeagueData& league) {
    LeagueSave* save = Find(league);
    if (!save) {
        Log::Warning("League {} is not unlocked!", league.AssetName());
        return;
    }
    save->reached = true;
    SDKEvents::TrophyRoadLeagueReached(league);
    // The display limit applies per league, so reaching a league starts the count afresh.
    superPackRVCounter = 0;
    SetDirty();
}

bool TrophyRoadSave::HasReached(const TrophyRoad::TrophyRoadLeagueData& league) const {
    const LeagueSave* save = Find(league);
    return save && save->reached;
}

void TrophyRoadSave::UnlockTier(const TrophyRoad::TrophyRoadLeagueTier& tier) {
    // Resolved up front for the warnings below. A tier without a league gives an empty name and
    // ends in the same warning as a locked league.
    const std::string leagueName = tier.League() ? tier.League()->AssetName() : std::string();
    LeagueSave* league = tier.League() ? Find(*tier.League()) : nullptr;
    if (!league) {
        Log::Warning("League {} is not unlocked!", leagueName);
        return;
    }
    if (league->tiersProgress.Contains(tier.guid)) {
        Log::Warning("Tier {} in {} is already unlocked!", tier.guid, leagueName);
        return;
    }
    league->tiersProgress.Add(tier.guid, {});
    SDKEvents::TrophyRoadTierReached(tier);
    SetDirty();
}

bool TrophyRoadSave::HasUnlockedTier(const TrophyRoad::TrophyRoadLeagueTier& tier) const {
    return FindTier(tier) != nullptr;
}

void TrophyRoadSave::CompleteTier(const TrophyRoad::TrophyRoadLeagueTier& tier) {
    const std::string leagueName = tier.League() ? tier.League()->AssetName() : std::string();
    LeagueSave* league = tier.League() ? Find(*tier.League()) : nullptr;
    if (!league) {
        Log::Warning("League {} is not unlocked!", leagueName);
        return;
    }
    TierSave* save = league->tiersProgress.TryGet(tier.guid);
    if (!save) {
        Log::Warning("Tier {} in {} is not unlocked!", tier.guid, leagueName);
        return;
    }
    // Returning here keeps a repeated completion from marking the section dirty.
    if (save->completed) {
        Log::Warning("Tier {} in {} is already completed!", tier.guid, leagueName);
        return;
    }
    save->completed = true;
    SetDirty();
}

bool TrophyRoadSave::HasCompletedTier(const TrophyRoad::TrophyRoadLeagueTier& tier) const {
    const TierSave* save = FindTier(tier);
    return save && save->completed;
}

// Pays out the pending sum once: it is zeroed after the transfer, so a second call returns at the
// first test. A negative sum passes that test and is handed on as a deduction.
void TrophyRoadSave::GetObtainedTrophies() {
    if (trophiesObtained == 0) return;
    CurrencyManager::ModifyCurrency<Trophy>(trophiesObtained);
    trophiesObtained = 0;
    SetDirty();
}

int TrophyRoadSave::GetTrophies() const { return SaveLoadManager::Instance().playerSave.GetCurrency<Trophy>(); }

bool TrophyRoadSave::HasTrophies(int amount) const {
    return SaveLoadManager::Instance().playerSave.HasCurrency<Trophy>(amount);
}

// Updates the counters and adds the result's trophies to the pending sum, not to the balance.
// After three wins in a row, a loss sets winStreak to 0 and loseStreak to 1 and lowers
// winLoseCounter from 3 to 2.
void TrophyRoadSave::CompleteMatch(TournamentBattle::BattleMatchResult matchResult) {
    using TournamentBattle::BattleMatchResult;
    const TrophyRoadSettings& settings = Settings();
    ++matchesPlayed;
    int reward = 0;
    switch (matchResult) {
        case BattleMatchResult::Win:
            ++winStreak, loseStreak = 0, ++winLoseCounter, ++wins, ++superPackRVWins;
            reward = settings.winTrophiesReward;
            break;
        case BattleMatchResult::Lose:
            winStreak = 0, ++loseStreak, --winLoseCounter, ++losses;
            reward = settings.loseTrophiesReward;
            break;
        // A draw leaves both streaks and the win-lose balance alone, though the match still counts
        // as played.
        case BattleMatchResult::Draw: reward = settings.drawTrophiesReward; break;
    }
    // Only a gain is doubled, so a challenge match never increases a loss: 30 becomes 60, while
    // -10 stays -10. Without the hook nothing is doubled.
    if (reward > 0 && links.isChallengeMatch && links.isChallengeMatch()) reward *= 2;
    trophiesObtained += reward;
    SetDirty();
}

bool TrophyRoadSave::CanShowSuperPackRV() const {
    const TrophyRoadSettings& settings = Settings();
    // Both conditions must hold. With a limit of 2 per league, a counter of 1 still allows a
    // display and 2 does not, however many wins there are.
    return superPackRVCounter < settings.superPackRVMaxPerLeague && superPackRVWins >= settings.superPackRVWinsInterval;
}

void TrophyRoadSave::OnShowSuperPackRV() {
    ++superPackRVCounter;
    SetDirty();
}

void TrophyRoadSave::SetEasyBattles(int amount) {
    easyBattlesAmount = amount;
    SetDirty();
}

void TrophyRoadSave::ConsumeEasyBattle() {
    // Stops at zero, so callers need not check the count first, and a call with nothing left does
    // not mark the section dirty.
    if (easyBattlesAmount <= 0) return;
    --easyBattlesAmount;
    SetDirty();
}

// CompleteMatch does not consult this flag; its doubling depends on the isChallengeMatch hook.
void TrophyRoadSave::SetChallengeMatchBought(bool bought) {
    challengeMatchBought = bought;
    SetDirty();
}

void TrophyRoadSave::SetFirstChallengeMatchDone(bool done) {
    firstChallengeMatchDone = done;
    SetDirty();
}

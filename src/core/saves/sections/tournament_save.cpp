/*
 * Tracks tournament progress as one number per unlocked tournament: having an entry means
 * unlocked, and its value counts matches won. Unlocking adds the entry at 0, CompleteMatch raises
 * it by one, and the queries derive completion and the next match from it. On start, references
 * are pruned and numbers brought into range before the linked feature's hook runs.
 */
#include "core/saves/sections/tournament_save.h"

#include <algorithm>
#include <climits>

#include "battle/abilities/tournament_battle_ability.h"
#include "liveops/analytics/sdk_events.h"
#include "modes/tournaments/tournament_data.h"
#include "platform/log.h"

namespace {

// The lookups and the insertion build their key here, so they agree on how a tournament is
// identified.
SaveScriptable<Tournaments::TournamentData> Key(const Tournaments::TournamentData& tournament) {
    return tournament.GetSave<Tournaments::TournamentData>();
}

}  // namespace

void TournamentSave::Init() {
    SaveData::Init();
    playerDeck = {};
    // The hook runs after the deck is emptied, so whatever it puts into the deck stays.
    if (links.init) links.init(*this);
}

void TournamentSave::Start() {
    tournamentsProgress.RemoveIf(
        [this](const auto& tournament, int32_t) { return tournament.Dangles(*this, "tournamentsProgress"); });
    std::erase_if(playerDeck.cards,
                  [this](const SaveScriptable<CardData>& card) { return card.Missing(*this, "playerDeck"); });
    // The upper bound is the last enumerator, so a stored 5 becomes 2 and the cast in
    // TutorialState gives a named stage.
    KeepInRange("tutorialState", tutorialState, 0, static_cast<int32_t>(BattleTutorial::Completed));
    KeepInRange("prematchTutorialPhase", prematchTutorialPhase, 0, static_cast<int32_t>(PrematchPhase::Completed));
    for (auto& [tournament, won] : tournamentsProgress) {
        const Tournaments::TournamentData* data = tournament.Value();
        // An entry can still resolve to null here; its count then has no upper limit and is kept.
        // With 5 matches known, a stored 7 becomes 5.
        const auto matches = data ? static_cast<int32_t>(data->matches.size()) : INT32_MAX;
        KeepInRange("matches won in " + (data ? data->AssetName() : tournament.g), won, 0, matches);
    }
    // Last, so the hook sees pruned lists and repaired numbers.
    if (links.start) links.start(*this);
}

void TournamentSave::Fields(Archive& archive) {
    SaveData::Fields(archive);
    archive("tournamentsProgress", tournamentsProgress);
    archive("playerDeck", playerDeck);
    archive("tutorialState", tutorialState);
    archive("prematchTutorialPhase", prematchTutorialPhase);
    archive("abilitiesTutorialDone", abilitiesTutorialDone);
}

void TournamentSave::SetTutorialState(BattleTutorial state) {
    tutorialState = static_cast<int32_t>(state);
    SetDirty();
}

void TournamentSave::SetPrematchTutorialPhase(PrematchPhase phase) {
    prematchTutorialPhase = static_cast<int32_t>(phase);
    SetDirty();
}

void TournamentSave::UnlockTournament(const Tournaments::TournamentData& tournament) {
    if (!HasUnlocked(tournament)) tournamentsProgress.Add(Key(tournament), 0);
    SDKEvents::TournamentUnlocked(tournament);
    SetDirty();
}

bool TournamentSave::HasUnlocked(const Tournaments::TournamentData& tournament) const {
    return tournamentsProgress.Contains(Key(tournament));
}

bool TournamentSave::HasCompleted(const Tournaments::TournamentData& tournament) const {
    const int32_t* won = tournamentsProgress.TryGet(Key(tournament));
    // The null test comes first because a locked tournament has no count. With 5 matches, 4 won is
    // not complete and 5 is.
    return won && *won >= tournament.MatchesAmount();
}

int TournamentSave::GetMatchIndex(const Tournaments::TournamentData& tournament) const {
    const int32_t* won = tournamentsProgress.TryGet(Key(tournament));
    return won ? *won : -1;
}

void TournamentSave::CompleteMatch(const Tournaments::TournamentData& tournament) {
    int32_t* won = tournamentsProgress.TryGet(Key(tournament));
    if (!won) return;
    // Refusing at the limit keeps the count from passing the number of matches: with 5 matches,
    // the call at 4 makes it 5 and the next one only logs.
    if (*won >= tournament.MatchesAmount()) {
        Log::Error("Tournament {} has only {} matches!", tournament.AssetName(), tournament.MatchesAmount());
        return;
    }
    // The pointer refers to the stored value, so this changes the entry without a second lookup.
    ++*won;
    SetDirty();
}

std::vector<Tournaments::TournamentData*> TournamentSave::GetUnlockedTournaments() const {
    std::vector<Tournaments::TournamentData*> unlocked;
    for (const auto& [tournament, won] : tournamentsProgress)
        if (auto* data = tournament.Value()) unlocked.push_back(data);
    return unlocked;
}

bool TournamentSave::HasDoneAbilityTutorial(const TournamentBattle::TournamentBattleAbility& ability) const {
    return std::ranges::find(abilitiesTutorialDone, ability.GetSave<TournamentBattle::TournamentBattleAbility>()) !=
           abilitiesTutorialDone.end();
}

void TournamentSave::AbilityTutorialCompleted(const TournamentBattle::TournamentBattleAbility& ability) {
    abilitiesTutorialDone.push_back(ability.GetSave<TournamentBattle::TournamentBattleAbility>());
    SetDirty();
}

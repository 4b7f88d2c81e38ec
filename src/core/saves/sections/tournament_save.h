#pragma once

#include <vector>

#include "core/saves/s_dictionary.h"
#include "core/saves/save_data.h"
#include "core/saves/save_scriptable.h"

class CardData;
namespace Tournaments {
class TournamentData;
}
namespace TournamentBattle {
class TournamentBattleAbility;
}

/// The player's one battle deck as saved: {"cards":[{"g":"<guid>"},...]}. The deck feature aliases it.
struct CardDeckSave {
    std::vector<SaveScriptable<CardData>> cards;

    /// Drops the cards that no longer exist.
    void CheckForNullCards();
    void Fields(Archive& archive) { archive("cards", cards); }
};

/// The tournament section ("TournamentsSave.dat"): matches won per unlocked tournament, the battle deck and the
/// progress of the battle tutorials. One migration step, linked by the tournament feature.
class TournamentSave final : public SaveData {
public:
    static inline SectionLinks<TournamentSave, 1> links{{"ToPackPoolsProgression"}};

    /// Matches won per unlocked tournament, which is also the index of the next match.
    SDictionary<SaveScriptable<Tournaments::TournamentData>, int32_t> tournamentsProgress;
    CardDeckSave playerDeck;
    /// Basics 0, Abilities 1, Completed 2.
    int32_t tutorialState = 0;
    /// RealPower 0, DeckBuilding 1, Completed 2.
    int32_t prematchTutorialPhase = 0;
    std::vector<SaveScriptable<TournamentBattle::TournamentBattleAbility>> abilitiesTutorialDone;

    /// Stages of the scripted battle tutorial, as saved in `tutorialState`.
    enum class BattleTutorial : int32_t { Basics = 0, Abilities = 1, Completed = 2 };
    /// Phases of the pre-match tutorials, as saved in `prematchTutorialPhase`.
    enum class PrematchPhase : int32_t { RealPower = 0, DeckBuilding = 1, Completed = 2 };

    CardDeckSave& PlayerDeck() { return playerDeck; }
    BattleTutorial TutorialState() const { return static_cast<BattleTutorial>(tutorialState); }
    void SetTutorialState(BattleTutorial state);
    PrematchPhase PrematchTutorialPhase() const { return static_cast<PrematchPhase>(prematchTutorialPhase); }
    void SetPrematchTutorialPhase(PrematchPhase phase);

    /// Adds the tournament with no match won unless it is unlocked already (its count stays); the unlock checkpoint
    /// is sent on every call.
    void UnlockTournament(const Tournaments::TournamentData& tournament);
    bool HasUnlocked(const Tournaments::TournamentData& tournament) const;
    /// Unlocked, with every match won.
    bool HasCompleted(const Tournaments::TournamentData& tournament) const;
    /// Matches won, which is the index of the next match; -1 when not unlocked.
    int GetMatchIndex(const Tournaments::TournamentData& tournament) const;
    /// Counts a won match. Nothing for a tournament not unlocked; an error, and nothing, past its last match.
    void CompleteMatch(const Tournaments::TournamentData& tournament);
    /// In the order they were unlocked, leaving out those that no longer exist.
    std::vector<Tournaments::TournamentData*> GetUnlockedTournaments() const;
    /// Whether the tutorial is past `stage`.
    bool IsTutorialCompleted(BattleTutorial stage) const { return stage < TutorialState(); }
    bool HasDoneAbilityTutorial(const TournamentBattle::TournamentBattleAbility& ability) const;
    /// Appends the ability without a duplicate check: callers ask `HasDoneAbilityTutorial` first.
    void AbilityTutorialCompleted(const TournamentBattle::TournamentBattleAbility& ability);

    std::vector<Step> UpdateFunctions() override { return links.Bind(*this); }
    /// A new, empty deck.
    void Init() override;
    /// Drops tournaments and deck cards that no longer exist, without marking the section.
    void Start() override;
    void Fields(Archive& archive) override;
};

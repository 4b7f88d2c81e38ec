#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/events/event.h"

#include "core/saves/s_dictionary.h"
#include "core/saves/save_data.h"
#include "core/saves/save_scriptable.h"

class CardData;
namespace Tournaments {
class TournamentData;
}
namespace TournamentBattle {
class TournamentBattleAbility;
struct DeckCardData;
}  // namespace TournamentBattle

/// The player's one battle deck as saved: {"cards":[{"g":"<guid>"},...]}, aliased as `Tournaments::CardDeck`, which
/// defines the operations that need the collection. It holds references only: a card's strength is read from the
/// collection each time. Neither size nor uniqueness is enforced here; the writers check them. Every change marks
/// the tournament section dirty and raises `OnDeckChanged`. Main thread only.
struct CardDeckSave {
    static inline Event<> OnDeckChanged;
    /// The deck's nominal size, from the battle settings once they are linked; 6 until then.
    static inline std::function<int()> deckCards;

    std::vector<SaveScriptable<CardData>> cards;

    static int DeckCards() { return deckCards ? deckCards() : 6; }
    /// A fresh list of battle entries, one per card that still exists, with the player's upgrades of it now.
    std::vector<TournamentBattle::DeckCardData> Cards() const;
    /// Stored references, those that no longer resolve included.
    int Count() const { return static_cast<int>(cards.size()); }
    bool Contains(const CardData& card) const;
    void AddCard(const CardData& card);
    /// Removes the first reference; nothing when the deck lacks the card.
    void RemoveCard(const CardData& card);
    /// Puts `cardToAdd` in the place of `cardToRemove`; an error, and nothing, when the deck lacks the one or holds
    /// the other.
    void ReplaceCard(const CardData& cardToRemove, const CardData& cardToAdd);
    void ClearDeck();
    void ChangeDeck(const std::vector<CardData*>& newDeck);
    /// The strongest deck-building cards of the collection, strongest first: `cardsAmount` of them, or a full deck.
    void PlayerAutoDeck(std::optional<int> cardsAmount = std::nullopt);
    /// The weakest deck card weaker than `newCard` (the earlier one of equals); none without one.
    CardData* GetWorstCardThan(const CardData* newCard) const;
    /// The power of the strongest full deck the collection allows.
    static int BestDeckPower();
    /// Before a match: builds the deck, and when the collection is short of a full deck grants unowned commons of the
    /// first pool, owned but not waiting to be sleeved. The deck itself is rebuilt by the pre-match screen.
    void GiveCardsToFillDeck();
    /// Marks the tournament section that the collection rules work on dirty: the save store's, or a tool's.
    static void SetDirty();

    void Fields(Archive& archive) { archive("cards", cards); }

private:
    void Changed();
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

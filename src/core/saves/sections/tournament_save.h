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

    std::vector<Step> UpdateFunctions() override { return links.Bind(*this); }
    /// A new, empty deck.
    void Init() override;
    /// Drops tournaments and deck cards that no longer exist, without marking the section.
    void Start() override;
    void Fields(Archive& archive) override;
};

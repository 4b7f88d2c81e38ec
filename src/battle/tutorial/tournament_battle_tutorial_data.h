#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "battle/deck_card_data.h"
#include "engine/data/resources.h"
#include "engine/localisation/localized_string.h"
#include "engine/routines/routine.h"

class CardData;

namespace TournamentBattle {

class TournamentBattleTutorial;
class TournamentBattleTutorialUI;

/// One step of the scripted first battle: it shows its message, highlights and pointer hand, waits for the press
/// it asks for, and tidies up after itself. The twelve kinds are fixed by their place in the script.
class TournamentBattleTutorialPhase : public Serializable {
public:
    LocalizedString message;
    /// The message box's offset from the point it is anchored at, in world x and z.
    glm::vec2 messageBoxOffset{0};

    virtual Routine Execute() = 0;
    void Fields(Archive& archive) override;

protected:
    static TournamentBattleTutorial& Ctx();
    static TournamentBattleTutorialUI& UI();
};

/// The scripted first battle: both decks in draw order and the twelve steps, `Phase1` at index 0 to `Phase12` at
/// 11. The decks carry pure powers and no behaviours, and are built so that the script's fixed slots are occupied
/// when it addresses them and its ranged attack brings its target to 0.
class TournamentBattleTutorialData : public Asset {
public:
    std::vector<CardData*> playerDeck;
    std::vector<CardData*> opponentDeck;
    std::vector<std::unique_ptr<TournamentBattleTutorialPhase>> phases;

    TournamentBattleTutorialData();
    ~TournamentBattleTutorialData() override;

    /// A new list per call: one entry per card, with no upgrade and no perk.
    std::vector<DeckCardData> PlayerDeck() const;
    std::vector<DeckCardData> OpponentDeck() const;

    void Fields(Archive& archive) override;
};

}  // namespace TournamentBattle

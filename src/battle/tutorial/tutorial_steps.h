#pragma once

#include <glm/glm.hpp>

#include "battle/tutorial/tournament_battle_tutorial_data.h"

namespace TournamentBattle {

class TournamentBattleCard;

/// What the twelve steps share: the board's cards by slot, the waits for a press, the highlight, the message and
/// the pointing hand.
class TutorialStep : public TournamentBattleTutorialPhase {
public:
    /// The screen rectangle of a card lying at `position`: its lower left corner and its upper right.
    static glm::vec4 GetCardUIRect(glm::vec3 position);

protected:
    /// Until a release anywhere, checked from this frame on; it ends in the frame after, so one release never
    /// completes two waits.
    static Routine WaitForClick();
    /// Until a release inside the card's screen rectangle (left and bottom edges in, right and top out).
    static Routine WaitForClickOnCard(const TournamentBattleCard& card);
    static TournamentBattleCard& PlayerCard(int slot);
    static TournamentBattleCard& OpponentCard(int slot);
    static glm::vec3 Midpoint(const TournamentBattleCard& a, const TournamentBattleCard& b);
    void Message(const TournamentBattleCard& at, bool arrow) const;
    void Message(glm::vec3 at, bool arrow) const;
    static void Highlight(TournamentBattleCard& card);
    static void Unhighlight(TournamentBattleCard& card);
    static void HandOn(const TournamentBattleCard& card);
    static void HandOff();
    static void SetTimeFrozen(bool frozen);
};

/// Registers the twelve step kinds, `Phase1` to `Phase12`, under their names.
void RegisterTutorialSteps();

}  // namespace TournamentBattle

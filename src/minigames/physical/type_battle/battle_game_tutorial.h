#pragma once

#include "minigames/framework/first_level_guide.h"

/// The guide of the type-matchup battle's first level: whenever it is the player's turn, or an answer was refused,
/// the tutorial hand taps the card that beats the opponent's, again and again; a finger on the screen hides it until
/// its release, and a played card or the opponent's turn puts it away. Entering a later level, and the state's
/// dispose, destroy it; a skip ends it. Inactive except while it guides.
class BattleGameTutorial : public FirstLevelGuide {
protected:
    void Awake() override;
    void OnDestroy() override;
    bool DemonstrationDue() const override { return _doTutorial; }
    /// Taps the card that beats the opponent's, again and again.
    Routine DrawTutorial() override;

private:
    void OnEnter();
    void OnDispose();
    void OnTurnStart();
    void OnCardClicked();
    void OnAttackFail();
    void OnLevelCleared();

    bool _doTutorial = false;
};

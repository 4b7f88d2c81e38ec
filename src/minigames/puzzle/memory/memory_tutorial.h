#pragma once

#include "engine/localisation/localized_string.h"
#include "engine/scene/ref.h"
#include "minigames/framework/first_level_guide.h"

class LocalizedLabel;

namespace MemoryGame {

/// The guide of the memory game's first level (its level 0): a line asking the player to remember the cards while
/// they show, then one asking for pairs, with the tutorial hand tapping the card to turn next (the twin of a lone
/// revealed card). A press hides the hand until the next hint. Entering the game at a later level destroys it for
/// the rest of the run; so does the state's dispose after its level. Inactive except while it guides.
class MemoryTutorial : public FirstLevelGuide {
public:
    LocalizedString memorizePhaseString{"MiniGames", "memory-tutorial-memorize"};
    LocalizedString matchPhaseString{"MiniGames", "memory-tutorial-match"};
    Ref<LocalizedLabel> tutorialText;

    bool Guiding() const { return _doTutorial; }

    void Reset();
    void OnGameStart();
    void ShowText(const LocalizedString& text);
    void HideText();
    void EndTutorial();

protected:
    void Awake() override;
    void OnDestroy() override;
    bool DemonstrationDue() const override { return _doTutorial; }
    Routine DrawTutorial() override;

private:
    void OnGameCompleted();
    void OnDispose();
    void Unsubscribe();

    bool _doTutorial = false;
};

}  // namespace MemoryGame

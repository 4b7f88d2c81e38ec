#pragma once

#include "engine/scene/ref.h"
#include "minigames/framework/first_level_guide.h"

class LocalizedLabel;

namespace MatchCardsGame {

/// The guide of the match-cards game's first level (its level 0): a line of instruction stays up, and the hand
/// drags the top card of the pile to the left spot and then, once it rests there, its twin to the right one, again
/// and again until that card is taken. A press hides the hand until the next demonstration; a card dropped on a
/// spot pauses it until the match check is over. Entering the game at a later level destroys it for the rest of
/// the run, and so does the state's dispose; a skip ends it.
class MatchCardsTutorial : public FirstLevelGuide {
public:
    static constexpr float DragSeconds = 0.9f;

    Ref<LocalizedLabel> tutorialText;

    bool DoingTutorial() const { return _doTutorial; }

protected:
    void Awake() override;
    void OnDestroy() override;
    bool DemonstrationDue() const override { return _doTutorial; }
    Routine DrawTutorial() override;

private:
    void OnEnter();
    void OnDispose();
    void CardReleased(bool returnToBoard);
    void AfterMatchCheck();
    void OnLevelCleared();
    void ShowText();
    void EndTutorial();

    bool _doTutorial = false;
};

}  // namespace MatchCardsGame

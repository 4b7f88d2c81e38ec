#pragma once

#include "engine/localisation/localized_string.h"
#include "engine/scene/ref.h"
#include "minigames/framework/first_level_guide.h"

class LocalizedLabel;

namespace SortGame {

/// The guide of the sort game's first level (its level 0): a line of explanation and the tutorial hand tapping,
/// again and again, where the game's hint points (the stack to pick up, then the stack to drop on). A press hides
/// the hand until the next hint; no hint shows while cards fly. Entering the game at a later level destroys it for
/// the rest of the run; so does the state's dispose after its level. Inactive except while it guides.
class SortTutorial : public FirstLevelGuide {
public:
    /// How far towards the viewer the fingertip sits from the hinted point, so it lands on the card's face.
    static constexpr float HandOffset = 3;

    LocalizedString tutorialString{"MiniGames", "sort-tutorial"};
    Ref<LocalizedLabel> tutorialText;

    bool Guiding() const { return _doTutorial; }

    void Reset();
    void ShowText();
    void HideText();
    void EndTutorial();

protected:
    void Awake() override;
    void OnDestroy() override;
    /// No hint shows while cards fly.
    bool DemonstrationDue() const override { return _doTutorial && !_movingCard; }
    Routine DrawTutorial() override;

private:
    void OnCardsMoved();
    void AfterCardsMoved();
    void OnStackSelected();
    void OnGameCompleted();
    void OnDispose();

    bool _doTutorial = false;
    bool _movingCard = false;
};

}  // namespace SortGame

#pragma once

#include "engine/localisation/localized_string.h"
#include "engine/scene/ref.h"
#include "minigames/framework/first_level_guide.h"

class LocalizedLabel;

namespace MahjongGame {

/// The guide of the mahjong game's first level (its level 0): 2 s after the level begins a line asks for triples of
/// free cards, and the tutorial hand taps, again and again, on the card the game's hint names. A press hides the
/// hand until the next hint, which is looked for again while none is to be had. Entering the game at a later level
/// destroys it for the rest of the run; so does the state's dispose after its level. Inactive except while it guides.
class MahjongTutorialUI : public FirstLevelGuide {
public:
    LocalizedString tutorialString{"MiniGames", "mahjong-tutorial"};
    Ref<LocalizedLabel> tutorialText;

    bool Guiding() const { return _doTutorial; }

    void Reset();
    void StartTutorial();

protected:
    void Awake() override;
    void OnDestroy() override;
    bool DemonstrationDue() const override { return _doTutorial; }
    Routine DrawTutorial() override;

private:
    void OnGameEnd();
    void OnDispose();
    void HideText();

    bool _doTutorial = false;
};

}  // namespace MahjongGame

#pragma once

#include <vector>

#include "engine/localisation/localized_string.h"
#include "engine/scene/ref.h"
#include "minigames/framework/first_level_guide.h"

class JamCard;
class LocalizedLabel;

/// The guide of the card-jam game's first level (its level 0, dealt in order): a line asks for three of a kind, and
/// 2 s after the level begins the tutorial hand taps the cards one after another in deal order, so each triple
/// comes whole. Unless `freeInput`, only the card the hand points at takes a tap. A press hides the hand until the
/// next hint; when the last card is taken a word of praise shows and the guide goes 1.5 s later. Entering the game at
/// a later level destroys it for the rest of the run, and so does the state's dispose; a skip ends it at once.
/// Inactive except while it guides.
class CardJamTutorial : public FirstLevelGuide {
public:
    static constexpr float StartDelay = 2, HintDelay = 0.5f, EndDelay = 1.5f;

    bool freeInput = false;
    LocalizedString match3CardsString{"MiniGames", "cardjam-tutorial"};
    LocalizedString greatString{"MiniGames", "cardjam-great"};
    Ref<LocalizedLabel> messageText;

    bool Guiding() const { return _guiding; }

protected:
    void Awake() override;
    void OnDestroy() override;
    bool DemonstrationDue() const override { return _pointing; }
    /// 0.5 s, then taps the next card in deal order, again and again.
    Routine DrawTutorial() override;

private:
    void OnEnter();
    void OnDispose();
    void OnCardSelected(JamCard& card);
    void OnLevelCleared();
    void Begin();
    void End();
    void Leave();
    void ShowText(const LocalizedString& text);

    std::vector<Ref<JamCard>> _availableCards;
    bool _guiding = false;
    bool _pointing = false;
};

#pragma once

#include "engine/localisation/localized_string.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"

class Button;
class CurrencyUI;
class LocalizedLabel;
class Transform;

/// The in-level overlay of every level mini-game: the game's hint line, the level number, the Money counter the
/// coins fly to, and the skip button that ends the level for a rewarded video. It shows itself on a level game's
/// `Init` and hides on its `Dispose` unless another level game is already current (play again). The skip button
/// slides in once per level, `skipTime` seconds into it and once a video is loaded, never in the very first level.
/// Listens to every level game state registered when it wakes, so those must wake first.
class GameUI : public Component {
public:
    Ref<LocalizedLabel> levelText;
    Ref<LocalizedLabel> gameTitleText;
    Ref<Button> skipButton;
    Ref<CurrencyUI> moneyCounter;
    float skipTime = 8;
    /// The level line; takes the level number as its one variable.
    LocalizedString gameLevelSubtitle{"MiniGames", "hud-level"};

    bool SkipShown() const { return _skipShown; }

    void OnInit();
    void OnExit();
    void OnDispose();
    void OnGameCompleted();
    void OnSkipButtonClicked();
    void OnRewardedVideo(bool success);
    void ShowSkipButton();
    void HideSkipButton();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Routine SkipDelay();

    Transform* _skipButtonRectTransform = nullptr;
    RoutineHandle _skipCo;
    Tween _skipSlide;
    bool _canShowSkip = false;
    bool _gameCompleted = false;
    bool _skipShown = false;
    /// The HUD's one show of the Money counter is outstanding: a chain of play-agains shows it once, not per level.
    bool _counterShown = false;
    int _gameLevel = 0;
};

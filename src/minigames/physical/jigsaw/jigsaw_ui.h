#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class Button;
class CanvasGroup;
class GameTimer;
class Image;
class Label;

namespace JigsawGame {

class JumboCard;

/// The jigsaw's timer screen: a countdown badge and a game-over panel with a continue button. It is on exactly
/// while the jigsaw state is between its enter and its dispose, and only answers the countdown's events: the badge
/// shows from the countdown's start ("01:15"), the panel when it runs out, and continue leaves the level for the
/// shop unfinished. The countdown pauses while a completed card celebrates. Nothing in the game starts a countdown,
/// so in play the badge and the panel stay hidden.
class JigsawUI : public Component {
public:
    Ref<Label> timerText;
    /// The badge behind the countdown, shown with it.
    Ref<Object> timerBadge;
    Ref<Image> gameOverBackdrop;
    Ref<CanvasGroup> gameOverPanel;
    Ref<Button> continueButton;
    Ref<GameTimer> timer;

    void OnTimerChanged(int currentTimer);
    void OnTimerEnd();
    void OnContinueBtnClicked();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnEnter();
    void OnDispose();
    void PauseTimer(JumboCard& card);
    void ResumeTimer(JumboCard& card);

    bool _pausedTimer = false;
};

}  // namespace JigsawGame

/*
 * Drives a clock and a game-over panel from events alone. The game state's enter and dispose
 * switch the whole screen on and off, the timer's static events write the clock and open the
 * panel, and a completed card's creation and the end of its animation bracket a pause of the
 * timer. The object references are optional: a part that is not assigned is skipped.
 */
#include "minigames/physical/jigsaw/jigsaw_ui.h"

#include <fmt/format.h>

#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "minigames/framework/game_timer.h"
#include "minigames/physical/jigsaw/jigsaw_game_state.h"
#include "minigames/physical/jigsaw/jumbo_card.h"
#include "minigames/physical/jigsaw/jumbo_card_animation.h"

namespace JigsawGame {

// The subscriptions come before the object switches itself off at the end, because OnEnter is what
// switches it on again.
void JigsawUI::Awake() {
    if (JigsawGameState* game = JigsawGameState::Instance()) {
        game->OnEnter.Add(this, &JigsawUI::OnEnter);
        game->OnDispose.Add(this, &JigsawUI::OnDispose);
    }
    GameTimer::OnTimerStart.Add(this, &JigsawUI::OnTimerChanged);
    GameTimer::OnTimerTick.Add(this, &JigsawUI::OnTimerChanged);
    GameTimer::OnTimerEnd.Add(this, &JigsawUI::OnTimerEnd);
    JumboCard::OnCreated.Add(this, &JigsawUI::PauseTimer);
    JumboCardAnimation::OnEnd.Add(this, &JigsawUI::ResumeTimer);
    if (continueButton) continueButton->OnClick.Add(this, &JigsawUI::OnContinueBtnClicked);
    if (timerBadge) timerBadge->SetActive(false);
    if (gameOverPanel) gameOverPanel->alpha = 0;
    if (gameOverBackdrop) gameOverBackdrop->GetObject().SetActive(false);
    GetObject().SetActive(false);
}

void JigsawUI::OnDestroy() {
    if (JigsawGameState* game = JigsawGameState::Instance()) {
        game->OnEnter.RemoveAll(this);
        game->OnDispose.RemoveAll(this);
    }
    GameTimer::OnTimerStart.RemoveAll(this);
    GameTimer::OnTimerTick.RemoveAll(this);
    GameTimer::OnTimerEnd.RemoveAll(this);
    JumboCard::OnCreated.RemoveAll(this);
    JumboCardAnimation::OnEnd.RemoveAll(this);
}

void JigsawUI::OnEnter() { GetObject().SetActive(true); }

void JigsawUI::OnDispose() { GetObject().SetActive(false); }

void JigsawUI::OnTimerChanged(int currentTimer) {
    if (timerBadge) timerBadge->SetActive(true);
    // Whole minutes and the rest in seconds, two digits each: 75 gives 01:15. Minutes do not roll
    // over into hours, so 3600 gives 60:00.
    if (timerText) timerText->SetText(fmt::format("{:02}:{:02}", currentTimer / 60, currentTimer % 60));
}

void JigsawUI::OnTimerEnd() {
    if (gameOverBackdrop) {
        gameOverBackdrop->GetObject().SetActive(true);
        Tweens::Fade(*gameOverBackdrop, 0.5f, 0.4f);
    }
    if (gameOverPanel) {
        // The panel takes input at once, while it is still fading in over 0.3 s.
        gameOverPanel->interactable = true;
        gameOverPanel->blocksRaycasts = true;
        Tweens::Fade(*gameOverPanel, 1, 0.3f);
        Tweens::PunchScale(gameOverPanel->GetTransform(), glm::vec3(0.1f), 0.4f, 10, 1);
    }
}

void JigsawUI::OnContinueBtnClicked() {
    if (JigsawGameState* game = JigsawGameState::Instance()) game->ResetMatch();
    if (gameOverBackdrop) {
        // A press during the fade would otherwise leave the tween running, and its next step would
        // overwrite the alpha set to zero here. The panel below needs the same order.
        Tweens::Kill(gameOverBackdrop->GetObject());
        gameOverBackdrop->color.a = 0;
        gameOverBackdrop->GetObject().SetActive(false);
    }
    if (gameOverPanel) {
        Tweens::Kill(gameOverPanel->GetObject());
        gameOverPanel->alpha = 0;
        gameOverPanel->interactable = false;
        gameOverPanel->blocksRaycasts = false;
    }
}

void JigsawUI::PauseTimer(JumboCard& /*card*/) {
    // Remembers whether the timer was running at this moment, so ResumeTimer can tell its own
    // pause from a clock that already stood still.
    _pausedTimer = timer && timer->IsRunning();
    if (_pausedTimer) timer->PauseTimer();
}

void JigsawUI::ResumeTimer(JumboCard& /*card*/) {
    // Only a countdown this celebration paused goes on; one never started, or stopped, stays stopped.
    if (_pausedTimer && timer) timer->ResumeTimer();
    // Cleared so that another animation end without a new pause resumes nothing.
    _pausedTimer = false;
}

}  // namespace JigsawGame

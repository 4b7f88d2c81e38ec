/*
 * Drives the game's overlay purely from the game's events, with four canvas groups faded in and
 * out. Ready to choose brings up the prompt and banner, a pick fades them, a reveal animates one
 * result line, and a retry offer replaces that line with two buttons. The buttons answer the game
 * through ShowRewardedVideo or EndGame. Running tweens are killed before a group is reset, because
 * their completion handlers change the same state.
 */
#include "minigames/physical/three_card/three_card_game_ui.h"

#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_tweens.h"
#include "liveops/ads/placements.h"
#include "liveops/analytics/sdk_events.h"
#include "minigames/physical/three_card/three_card_game_state.h"
#include "platform/log.h"

namespace ThreeCardGame {

namespace {

// The tween is killed first; a fade still running would write its own alpha over the zero.
void Transparent(CanvasGroup* group) {
    if (!group) return;
    Tweens::Kill(group->GetObject());
    group->alpha = 0;
}

void SetShown(Object* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void ThreeCardGameUI::Awake() {
    HideAll();
    ThreeCardGameState::OnReadyToChoose.Add(this, &ThreeCardGameUI::OnReadyToChoose);
    ThreeCardGameState::OnCardSelected.Add(this, &ThreeCardGameUI::OnCardSelected);
    ThreeCardGameState::OnCardRevealed.Add(this, &ThreeCardGameUI::OnCardRevealed);
    ThreeCardGameState::OnAskRetry.Add(this, &ThreeCardGameUI::OnAskRetry);
    ThreeCardGameState::OnAutoInclusionInDeck.Add(this, &ThreeCardGameUI::HideAll);
    // Unlike the other events, OnExit belongs to the game instance, so the state must exist by
    // now; the scene builder creates it before the screen.
    if (ThreeCardGameState* game = ThreeCardGameState::Instance()) game->OnExit.Add(this, &ThreeCardGameUI::HideAll);
    if (retryButton) retryButton->OnClick.Add(this, &ThreeCardGameUI::OnRetryButtonClicked);
    if (noThanksButton) noThanksButton->OnClick.Add(this, &ThreeCardGameUI::OnNoThanksButtonClicked);
}

void ThreeCardGameUI::OnDestroy() {
    ThreeCardGameState::OnReadyToChoose.RemoveAll(this);
    ThreeCardGameState::OnCardSelected.RemoveAll(this);
    ThreeCardGameState::OnCardRevealed.RemoveAll(this);
    ThreeCardGameState::OnAskRetry.RemoveAll(this);
    ThreeCardGameState::OnAutoInclusionInDeck.RemoveAll(this);
    if (ThreeCardGameState* game = ThreeCardGameState::Instance()) game->OnExit.RemoveAll(this);
}

void ThreeCardGameUI::HideAll() {
    Transparent(resultCanvasGroup.Get());
    Transparent(bannerCanvasGroup.Get());
    CloseRetry();
    if (chooseCardCanvasGroup) {
        Transparent(chooseCardCanvasGroup.Get());
        chooseCardCanvasGroup->GetObject().SetActive(false);
    }
    SetShown(successText.Get(), false);
    SetShown(failText.Get(), false);
}

// The fade-in is stopped before the flags are cleared, because its completion handler turns
// interactable back on.
void ThreeCardGameUI::CloseRetry() {
    if (!retryCanvasGroup) return;
    Transparent(retryCanvasGroup.Get());
    retryCanvasGroup->interactable = false;
    retryCanvasGroup->blocksRaycasts = false;
}

void ThreeCardGameUI::OnReadyToChoose() {
    Log::Info("OnReadyToChoose");
    if (chooseCardCanvasGroup) {
        CanvasGroup& prompt = *chooseCardCanvasGroup;
        prompt.GetObject().SetActive(true);
        // A fade-out from the last pick may still be running, and its completion would switch the
        // prompt off again.
        Tweens::Kill(prompt.GetObject());
        prompt.alpha = 0;
        Tweens::Fade(prompt, 1, 0.3f);
        Tweens::PunchScale(prompt.GetObject().transform, glm::vec3(0.1f), 0.6f, 4, 1).Delay(0.2f);
    }
    if (bannerCanvasGroup) Tweens::Fade(*bannerCanvasGroup, 1, 0.3f);
}

void ThreeCardGameUI::OnCardSelected() {
    if (chooseCardCanvasGroup) {
        Object& prompt = chooseCardCanvasGroup->GetObject();
        Tweens::Kill(prompt);
        // The object is switched off only once it is fully faded, so the prompt doesn't vanish at
        // a stroke.
        Tweens::Fade(*chooseCardCanvasGroup, 0, 0.3f).OnComplete([&prompt] { prompt.SetActive(false); });
    }
    if (bannerCanvasGroup) Tweens::Fade(*bannerCanvasGroup, 0, 0.3f);
}

// Both lines are hidden first so that a result from an earlier pick can't show beside the new one.
// The chosen line then waits 0.2 s, grows for 0.6 s while it fades in, and straightens for 0.2 s,
// 1 s in all.
void ThreeCardGameUI::OnCardRevealed(bool isNew, CardData&) {
    SetShown(successText.Get(), false);
    SetShown(failText.Get(), false);
    if (resultCanvasGroup) Tweens::Fade(*resultCanvasGroup, 1, 0.3f).From(0.f);
    Object* line = isNew ? successText.Get() : failText.Get();
    if (!line) return;
    Transform& transform = line->transform;
    // Starts at half size with a 6 degree tilt, which the sequence below undoes.
    transform.SetLocalScale(glm::vec3(0.5f));
    transform.SetLocalEulerAngles({0, 0, -6});
    Graphic* text = line->GetInChildren<Graphic>(true);
    if (text) text->SetAlpha(0);
    Sequence show = Tweens::NewSequence();
    show.AppendInterval(0.2f)
        .AppendCallback([line] { line->SetActive(true); })
        .Append(Tweens::Scale(transform, 1.f, 0.6f).Ease(EaseSpec{Ease::OutBack, {.overshoot = 0.4f}}));
    // Joined right after the scale so that the two run together; added after the rotation, it
    // would fade in with that instead.
    if (text) show.Join(Tweens::Fade(*text, 1, 0.5f));
    show.Append(Tweens::LocalRotate(transform, glm::vec3(0), 0.2f));
    show.LinkTo(*line);
}

void ThreeCardGameUI::OnAskRetry() {
    if (resultCanvasGroup)
        Tweens::Fade(*resultCanvasGroup, 0, 0.2f).OnComplete([this] {
            SetShown(successText.Get(), false);
            SetShown(failText.Get(), false);
        });
    if (retryCanvasGroup) {
        CanvasGroup& retry = *retryCanvasGroup;
        // The panel catches taps from the start, but its buttons work only when the fade is
        // complete, so a hurried tap can't answer an offer not yet seen.
        retry.blocksRaycasts = true;
        Tweens::Fade(retry, 1, 0.3f).From(0.f).OnComplete([&retry] { retry.interactable = true; });
    }
    SDKEvents::RewardedVideoSuggested(Advertising::RewardedVideo::ThreeCardRevealAnotherCard);
}

void ThreeCardGameUI::OnRetryButtonClicked() {
    // Closing first disables both buttons, so one offer gets one answer.
    CloseRetry();
    if (ThreeCardGameState* game = ThreeCardGameState::Instance()) game->ShowRewardedVideo();
}

void ThreeCardGameUI::OnNoThanksButtonClicked() {
    CloseRetry();
    if (ThreeCardGameState* game = ThreeCardGameState::Instance()) game->EndGame();
}

}  // namespace ThreeCardGame

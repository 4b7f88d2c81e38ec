/*
 * Shows and hides the album's buttons and celebration pieces, and turns clicks into state changes.
 * Awake hides everything and subscribes to the binder's static events, which OnDestroy has to
 * undo. BinderState chooses between the back and next buttons, while the binder's events drive the
 * open button and the celebration. After a completed set the next button comes only when the
 * particles end.
 */
#include "packs/binder/binder_ui.h"

#include "core/l10n/l10n.h"
#include "core/l10n/localized_label.h"
#include "core/saves/save_load_manager.h"
#include "core/saves/sections/player_save.h"
#include "core/services/timing/coroutine_utility.h"
#include "core/states/game_state_manager.h"
#include "engine/scene/object.h"
#include "engine/ui/controls.h"
#include "packs/binder/binder.h"
#include "packs/binder/binder_state.h"
#include "platform/log.h"

namespace {

constexpr float NewSetParticleSeconds = 3;

// A reference that isn't set is skipped, so a screen may lack some of these pieces.
void Show(const Ref<Button>& button, bool shown) {
    if (button) button->GetObject().SetActive(shown);
}

void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void BinderUI::Awake() {
    Show(fireworks, false);
    Show(newSetParticle, false);
    Show(newSetPanel, false);
    Show(backButton, false);
    Show(nextButton, false);
    Show(openBinderButton, false);
    if (backButton) backButton->OnClick.Add(this, &BinderUI::OnBackButtonClick);
    if (nextButton) nextButton->OnClick.Add(this, &BinderUI::OnNextButtonClick);
    if (openBinderButton) openBinderButton->OnClick.Add(this, &BinderUI::OpenButton);
    Binder::OnBinderOpening.Add(this, [this] { Show(openBinderButton, false); });
    Binder::OnBinderClose.Add(this, &BinderUI::OnBinderClose);
    Binder::OnSetCompleted.Add(this, &BinderUI::DoNewSetParticles);
    Binder::OnSetCompletedClosed.Add(this, &BinderUI::DoNewSetPanel);
    Binder::OnSetCompletedAfterClick.Add(this, &BinderUI::CloseNewSetPanel);
}

void BinderUI::OnDestroy() {
    Binder::OnBinderOpening.RemoveAll(this);
    Binder::OnBinderClose.RemoveAll(this);
    Binder::OnSetCompleted.RemoveAll(this);
    Binder::OnSetCompletedClosed.RemoveAll(this);
    Binder::OnSetCompletedAfterClick.RemoveAll(this);
}

void BinderUI::OnBinderClose() {
    Binder* binder = Binder::Instance();
    // A close reported once the binder is inactive leaves the buttons as they are.
    if (!binder || !binder->Active()) return;
    ActiveOpenBinderButton();
    Log::Info("BINDER CLOSED Show Buttons");
}

void BinderUI::SetActive(bool active) {
    GetObject().SetActive(active);
    // Turning the screen on leaves the buttons alone, which BinderState::SetupBinder relies on: it
    // shows its button before it activates the screen. Turning it off clears them, so none is left
    // over for the next visit.
    if (active) return;
    Show(backButton, false);
    Show(nextButton, false);
    Show(openBinderButton, false);
}

void BinderUI::ShowBackButton() { Show(backButton, true); }
void BinderUI::ShowNextButton() { Show(nextButton, true); }
void BinderUI::ActiveOpenBinderButton() { Show(openBinderButton, true); }

void BinderUI::OnBackButtonClick() {
    // Hides the binder immediately, without the 1.5 s wait of an ordinary close.
    if (BinderState* state = BinderState::Instance()) state->CloseBinder(true);
    GameStateManager::SetState(GameStateManager::links.shopState, true);
    SetActive(false);
}

void BinderUI::OnNextButtonClick() {
    SetActive(false);
    GameStateManager::SetState(GameStateManager::links.shopState, false);
    SaveLoadManager::Instance().playerSave.SetGameLoopPhase(GameLoopPhase::Home);
}

void BinderUI::OpenButton() {
    BinderState* state = BinderState::Instance();
    // When another state is current, the opening is left to BinderState::Enter. Without a
    // BinderState this is false, and the binder opens directly.
    const bool elsewhere = state && state != GameStateManager::State();
    if (elsewhere) {
        Show(nextButton, false);
        state->OpenOnArrival();
    }
    Show(openBinderButton, false);
    if (Binder* binder = Binder::Instance(); binder && !elsewhere) binder->OpenBinder();
}

void BinderUI::DoNewSetParticles(int setIndex) {
    // Indices start at 0, so set index 0 is announced as number 1.
    if (setCompletedText) setCompletedText->SetText(setCompletedString, {L10n::Int(setIndex + 1)});
    Show(newSetParticle, true);
    // Holds back the next button for 3 s, so the player can't leave through it while the particles
    // play.
    CoroutineUtility::Delay(*this, NewSetParticleSeconds, [this] {
        ShowNextButton();
        Show(newSetParticle, false);
    });
}

void BinderUI::DoNewSetPanel() {
    Show(newSetPanel, true);
    Show(fireworks, true);
}

void BinderUI::CloseNewSetPanel() {
    Show(newSetPanel, false);
    Show(fireworks, false);
}

/*
 * Runs the states an event cell shares across its kinds: covered, revealed and completed. `Setup`
 * binds the cell to an event, `UpdateUI` brings it to a known state without animation, and
 * `Reveal` saves the reveal, handles the currency and plays the fade. `_revealedShown` and
 * `_completedShown` remember what is on display, so repeated updates change nothing. Derived cells
 * supply the click action and the animation after the reveal.
 */
#include "liveops/live_events/ui/event_cell_base.h"

#include "collection/currencies/currency.h"
#include "collection/currencies/currency_manager.h"
#include "core/l10n/l10n.h"
#include "core/l10n/localized_label.h"
#include "core/saves/save_load_manager.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_tweens.h"
#include "liveops/live_events/game_event_data.h"
#include "ui/rewards/reward_icon_ui.h"

namespace GameEvents::UI {

namespace {

constexpr float PulseAmount = 0.15f, PulseFrequency = 0.5f;
constexpr float TitleFadeTime = 0.3f;
constexpr float ParticlesRange = 0.04f;

// Where a point of the screen lies on the main camera's near plane, so the coins fly from under the finger.
std::optional<glm::vec3> NearPlanePoint(glm::vec2 screen) {
    const Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    const auto ray = camera->ScreenPointToRay(screen);
    return ray.origin + glm::normalize(ray.direction) * camera->nearClip;
}

}  // namespace

EventCellBase::~EventCellBase() { GameEventsSave::OnEventCompleted.RemoveAll(this); }

void EventCellBase::Awake() {
    titleGroup->alpha = 0;
    ShowUnlock(true);
    completedMark->SetActive(false);
    mainButton->SetInteractable(true);
    // `OnClick` is virtual, so the subscription made here reaches the derived cell's action.
    mainButton->OnClick.Add(this, &EventCellBase::OnClick);
    unlockButton->OnClick.Add(this, &EventCellBase::Reveal);
}

void EventCellBase::OnDestroy() {
    GameEventsSave::OnEventCompleted.RemoveAll(this);
    _sequence.Kill();
}

void EventCellBase::Setup(GameEventsUI& screen, GameEventData& event) {
    _screen = &screen;
    // Setup drops any earlier subscription and does not renew it; `ListenForCompletion` has to be
    // called for the cell to react again.
    GameEventsSave::OnEventCompleted.RemoveAll(this);
    if (_event != &event) {
        _event = &event;
        const L10n& texts = L10n::S();
        typeText->SetText(event.IsTemporary() ? texts.temporaryTier : texts.permanentTier);
        if (revealText) revealText->SetText(revealString, {L10n::Int(event.RevealCurrencyAmount())});
    }
    GetObject().SetActive(true);
    bestRewardIcon->Pulse(PulseAmount, PulseFrequency);
}

void EventCellBase::UpdateUI(bool revealed, bool completed) {
    // `Reveal` sets the flag before its fade, so an update with `revealed` true during the fade
    // neither snaps the title to full alpha nor removes the cover early.
    if (revealed != _revealedShown) {
        _revealedShown = revealed;
        titleGroup->alpha = revealed ? 1.f : 0.f;
        ShowUnlock(!revealed);
    }
    if (completed != _completedShown) {
        _completedShown = completed;
        completedMark->SetActive(completed);
        mainButton->SetInteractable(!completed);
    }
}

void EventCellBase::ListenForCompletion() {
    GameEventsSave::OnEventCompleted.RemoveAll(this);
    GameEventsSave::OnEventCompleted.Add(this, &EventCellBase::OnEventCompleted);
}

void EventCellBase::OnEventCompleted(const GameEventData& event) {
    // The event is static and reaches every listening cell, so each one filters for its own.
    if (&event != _event) return;
    GameEventsSave::OnEventCompleted.RemoveAll(this);
    mainButton->SetInteractable(false);
    completedMark->SetActive(true);
    _completedShown = true;
}

void EventCellBase::Reveal() {
    // Disabled before anything else, so a second tap during the fade cannot reveal the event or
    // change the currency again.
    unlockButton->SetInteractable(false);
    SaveLoadManager::Instance().gameEventsSave.RevealEvent(*_event);
    _revealedShown = true;
    OnRevealed.Raise();
    if (const Currency* currency = _event->RevealCurrency()) {
        const int amount = _event->RevealCurrencyAmount();
        CurrencyManager::ModifyCurrency(*currency, amount, true);
        const glm::vec3 at = GetTransform().Position();
        CurrencyManager::ModifyCurrencyParticles(*currency, amount, 1, NearPlanePoint({at.x, at.y}), ParticlesRange);
    }
    // Stops an earlier sequence, whose last callback would otherwise hide the cover in the middle
    // of this fade.
    _sequence.Kill();
    unlockGroup->alpha = 1;
    _sequence = Tweens::NewSequence();
    _sequence.Append(Tweens::Fade(*unlockGroup, 0.f, revealTime));
    // Joined to the cover's fade, so both start together. With a `revealTime` of 1, the title is
    // full at 0.3 and the cover gone at 1; the derived animation follows, and the callback comes
    // last.
    _sequence.Join(Tweens::Fade(*titleGroup, 1.f, TitleFadeTime));
    _sequence.Append(AfterRevealAnimation());
    _sequence.AppendCallback([this] { ShowUnlock(false); });
}

void EventCellBase::ShowUnlock(bool shown) {
    // The button sits on the cover that hides the event; both go together.
    unlockGroup->GetObject().SetActive(shown);
    unlockButton->GetObject().SetActive(shown);
    if (shown) {
        // A finished reveal leaves the alpha at 0 and the button disabled, so showing the cover
        // again has to restore both.
        unlockGroup->alpha = 1;
        unlockButton->SetInteractable(true);
    }
}

}  // namespace GameEvents::UI

#include "ui/popup/modules/button_modules.h"

#include "core/l10n/localized_label.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "ui/popup/popup_ui.h"

namespace {

constexpr float ButtonFade = 0.2f, NoThanksFade = 0.3f;

void Listen(Button& button, const PopupCallback& callback) {
    // The window closes first, so a callback that queues a popup finds the next one already built.
    button.OnClick.Add(&button, [] { PopupUI::Hide(); });
    if (callback) button.OnClick.Add(&button, callback);
}

/// Fades a button's group in and lets it take presses once it is fully shown.
Tween FadeIn(Button& button, CanvasGroup& group, float duration) {
    Button* pressed = &button;
    return Tweens::Fade(group, 1, duration).OnComplete([pressed] { pressed->SetInteractable(true); });
}

void Reset(Button& button, LocalizedLabel& label, CanvasGroup* group) {
    button.OnClick.Clear();
    button.SetInteractable(false);
    label.Clear();
    if (group) group->alpha = 0;
    button.GetObject().SetActive(false);
}

}  // namespace

bool ConfirmButtonModule::IsActive() const { return button && button->GetObject().ActiveSelf(); }

void ConfirmButtonModule::Init() {
    _canvasGroup = &button->GetObject().Require<CanvasGroup>();
    _labelOffset = text->GetTransform().Layout().anchoredPosition;
}

void ConfirmButtonModule::Setup(ConfirmButtonConfig config) {
    button->GetObject().SetActive(true);
    text->SetText(config.Text);
    Icon->GetObject().SetActive(config.ShowIcon);
    Icon->sprite = config.Icon ? config.Icon : iconDefaultSp;
    // Without its icon the label moves to the middle of the face.
    text->GetTransform().Layout().anchoredPosition = config.ShowIcon ? _labelOffset : glm::vec2(0, _labelOffset.y);
    Listen(*button, config.Callback);
}

Tween ConfirmButtonModule::Show() {
    if (!IsActive()) return Tweens::NewSequence();
    return FadeIn(*button, *_canvasGroup, ButtonFade);
}

void ConfirmButtonModule::Hide() { Reset(*button, *text, _canvasGroup.Get()); }

bool NoThanksModule::IsActive() const { return noThanksButton && noThanksButton->GetObject().ActiveSelf(); }

Label& NoThanksModule::TextLabel() const { return noThanksText->TextLabel(); }

void NoThanksModule::Setup(NoThanksConfig config) {
    _showDelay = config.Delay;
    noThanksText->SetText(config.Text ? *config.Text : noThanksString);
    Listen(*noThanksButton, config.Callback);
    noThanksButton->GetObject().SetActive(true);
    noThanksButton->SetInteractable(false);
    TextLabel().SetAlpha(0);
}

Tween NoThanksModule::Show() {
    if (!IsActive()) return Tweens::NewSequence();
    Button* pressed = noThanksButton.Get();
    return Tweens::Fade(TextLabel(), 1, NoThanksFade).Delay(_showDelay).OnComplete([pressed] {
        pressed->SetInteractable(true);
    });
}

void NoThanksModule::Hide() {
    noThanksButton->OnClick.Clear();
    noThanksText->Clear();
    noThanksButton->GetObject().SetActive(false);
}

bool RewardedVideoButtonModule::IsActive() const { return button && button->GetObject().ActiveSelf(); }

void RewardedVideoButtonModule::Init() { _canvasGroup = &button->GetObject().Require<CanvasGroup>(); }

void RewardedVideoButtonModule::Setup(RewardedVideoButtonConfig config) {
    button->GetObject().SetActive(true);
    buttonText->SetText(config.Text);
    rvRewardIcon->sprite = config.Icon;
    Listen(*button, config.Callback);
}

Tween RewardedVideoButtonModule::Show() {
    if (!IsActive()) return Tweens::NewSequence();
    return FadeIn(*button, *_canvasGroup, ButtonFade);
}

void RewardedVideoButtonModule::Hide() { Reset(*button, *buttonText, _canvasGroup.Get()); }

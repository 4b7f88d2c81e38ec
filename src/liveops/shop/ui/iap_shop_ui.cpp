/*
 * Runs the shop screen's scroll and its feedback popup; the static calls reach the screen through
 * the instance set in Awake. Section choice flows both ways: OpenTab lights a button and moves the
 * content, while a scroll finds the nearest section and lights its button. Showing and hiding
 * feedback share one sequence, which is killed and built anew, so the latest call wins.
 */
#include "liveops/shop/ui/iap_shop_ui.h"

#include <limits>

#include "core/l10n/localized_label.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_tweens.h"
#include "liveops/ads/placements.h"
#include "liveops/analytics/sdk_events.h"
#include "liveops/shop/ui/iap_section_button.h"

namespace IAPSystem::UI {

namespace {

/// A refusal's text carries its variables (the time still to wait) with it.
std::map<std::string, LocalizedVariable> VariablesOf(const LocalizedString& text) {
    return {text.Variables().begin(), text.Variables().end()};
}

}  // namespace

IAPShopUI::~IAPShopUI() {
    // Another screen may have taken the place in its Awake before this one is destroyed, and its
    // pointer must stay.
    if (_instance == this) _instance = nullptr;
    _feedbackSeq.Kill();
}

void IAPShopUI::Awake() {
    TabUI::Awake();
    _instance = this;
    if (scrollRect) scrollRect->OnValueChanged.Add(this, &IAPShopUI::OnScrolled);
}

void IAPShopUI::Start() { Close(); }

bool IAPShopUI::IsOpen() const { return canvas && canvas->Enabled(); }

void IAPShopUI::Open() {
    // The buttons refresh before the canvas is turned on, so old prices and locks are not seen
    // first.
    OnShow();
    if (canvas) canvas->SetEnabled(true);
    SDKEvents::RewardedVideoSuggested(Advertising::RewardedVideo::IAPRVTimerButton);
    // Any earlier choice counts: if OpenTab or a scroll has already selected a button, the first
    // opening leaves the scroll there and does not use startTab.
    if (!_selectedSectionButton) OpenTab(startTab);
}

void IAPShopUI::Close() {
    if (canvas) canvas->SetEnabled(false);
}

void IAPShopUI::OpenTab(Section section) {
    IAPShopUI* shop = _instance;
    if (!shop) return;
    for (auto& [key, rect] : shop->sections)
        if (key == section && rect) {
            // SnapTo ends by looking for the nearest section, so this highlight can still move
            // when the list is too short to line the wanted section up.
            shop->UpdateButton(section);
            shop->SnapTo(*rect);
            return;
        }
}

void IAPShopUI::UpdateButton(Section section) {
    if (_selectedSectionButton) _selectedSectionButton->SetSelected(false);
    // Cleared before the search, so a section without a button leaves none selected.
    _selectedSectionButton = Ref<IAPSectionButton>();
    for (const Ref<IAPSectionButton>& button : buttons)
        if (button && button->section == section) {
            _selectedSectionButton = button;
            button->SetSelected(true);
            return;
        }
}

void IAPShopUI::SnapTo(Object& target) {
    if (!scrollRect || !content) return;
    // Positions are read just below, so pending layout changes, such as a pool group that has
    // grown, must be applied first.
    Layout::ForceRebuild(*content);
    scrollRect->StopMovement();
    const Transform& view = scrollRect->GetObject().transform;
    // Both heights are taken in the view's space, so their difference does not depend on how far
    // the list is scrolled. With contentY 0, targetY -900 and a reference of -10 the content goes
    // to 890, which lifts the target from -900 to -10.
    const float contentY = view.InverseTransformPoint(content->transform.Position()).y;
    const float targetY = view.InverseTransformPoint(target.transform.Position()).y;
    const float reference = showTrans ? showTrans->transform.Layout().anchoredPosition.y : 0;
    content->transform.Layout().anchoredPosition = {0, contentY - targetY + reference};
    // Past the end the scroll clamps itself, so a short last section still lines up as well as it can.
    OnScrolled({});
}

std::optional<IAPShopUI::Section> IAPShopUI::CurrentSection() const {
    if (!showTrans) return std::nullopt;
    const glm::vec3 reference = showTrans->transform.Position();
    std::optional<Section> nearest;
    float best = std::numeric_limits<float>::max();
    for (const auto& [section, rect] : sections) {
        if (!rect) continue;
        const float distance = glm::length(rect->transform.Position() - reference);
        // The strict comparison keeps the earlier section on a tie; with no live rectangle the
        // result stays empty and OnScrolled leaves the highlight alone.
        if (distance < best) best = distance, nearest = section;
    }
    return nearest;
}

void IAPShopUI::OnScrolled(glm::vec2) {
    if (const std::optional<Section> current = CurrentSection()) UpdateButton(*current);
}

Sequence& IAPShopUI::NewFeedbackSequence() {
    _feedbackSeq.Kill();
    _feedbackSeq = Tweens::NewSequence();
    _feedbackSeq.LinkTo(*this);
    return _feedbackSeq;
}

void IAPShopUI::ShowFeedback(const LocalizedString& message, float autocloseTime) {
    IAPShopUI* shop = _instance;
    if (!shop || !shop->feedbackBackgroundImg || !shop->feedbackPopupTrans) return;
    if (shop->feedbackTxt) shop->feedbackTxt->SetText(message, VariablesOf(message));
    Sequence& sequence = shop->NewFeedbackSequence();
    Image& background = *shop->feedbackBackgroundImg;
    Transform& popup = shop->feedbackPopupTrans->transform;
    background.GetObject().SetActive(true);
    const float time = shop->feedbackShowHideTime;
    sequence.Append(Tweens::Fade(background, 0.5f, time).From(0.f).Ease(Ease::InOutSine));
    sequence.Join(Tweens::Scale(popup, 1.f, time).From(0.f).Ease(Ease::InOutSine));
    // The sequence ends here with the popup open. With an autocloseTime of 2 and a show time of
    // 0.2, it would be gone after 2.4 seconds.
    if (autocloseTime < 0) return;
    Ref<Object> backgroundObject(&background.GetObject());
    sequence.AppendInterval(autocloseTime);
    sequence.Append(Tweens::Fade(background, 0.f, time).Ease(Ease::InOutSine));
    sequence.Join(Tweens::Scale(popup, 0.f, time).Ease(Ease::InOutSine));
    sequence.AppendCallback([backgroundObject] {
        if (backgroundObject) backgroundObject->SetActive(false);
    });
}

void IAPShopUI::HideFeedback(std::optional<LocalizedString> text, bool instantly, std::function<void()> finalAction) {
    IAPShopUI* shop = _instance;
    // Without a screen or popup this returns at once, and finalAction is not run.
    if (!shop || !shop->feedbackBackgroundImg || !shop->feedbackPopupTrans) return;
    Sequence& sequence = shop->NewFeedbackSequence();
    if (text && shop->feedbackTxt) shop->feedbackTxt->SetText(*text, VariablesOf(*text));
    Image& background = *shop->feedbackBackgroundImg;
    Transform& popup = shop->feedbackPopupTrans->transform;
    background.GetObject().SetActive(true);
    // The killed sequence may have stopped halfway, or no popup was up, so the fully shown state
    // is set by hand before the fade.
    background.color.a = 0.5f;
    popup.SetLocalScale(glm::vec3(1));
    const float time = shop->feedbackShowHideTime;
    if (!instantly) sequence.AppendInterval(shop->feedbackWaitTime);
    sequence.Append(Tweens::Fade(background, 0.f, time).Ease(Ease::InOutSine));
    sequence.Join(Tweens::Scale(popup, 0.f, time).Ease(Ease::InOutSine));
    Ref<Object> backgroundObject(&background.GetObject());
    sequence.AppendCallback([backgroundObject] {
        if (backgroundObject) backgroundObject->SetActive(false);
    });
    // Runs after the background is off: by default 1.4 seconds after the call, or 0.2 when
    // instant.
    if (finalAction) sequence.AppendCallback(std::move(finalAction));
}

void IAPShopUI::HideFeedbackInstantly() {
    IAPShopUI* shop = _instance;
    if (!shop) return;
    // Callbacks still waiting in the sequence, a finalAction included, go with it, so the rest
    // state is set directly.
    shop->_feedbackSeq.Kill();
    if (shop->feedbackBackgroundImg) shop->feedbackBackgroundImg->GetObject().SetActive(false);
    if (shop->feedbackPopupTrans) shop->feedbackPopupTrans->transform.SetLocalScale(glm::vec3(0));
}

void IAPShopUI::HideFeedbackRVNotSeen() {
    if (_instance) HideFeedback(_instance->rvNotSeenLStr, false);
}

}  // namespace IAPSystem::UI

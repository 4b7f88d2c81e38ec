/*
 * Shows the sources of one card and hides them again, driven by a static event: `Awake` subscribes
 * to `OnOpenPopup`, so callers need no pointer to the popup. Opening first picks the active
 * panels, then sizes the popup around them, then fades and scales it in. Opening and closing share
 * one sequence, and each kills what the other left running. The open flag is static and is cleared
 * only by the callback that ends the closing.
 */
#include "ui/info/missing_card_info_ui.h"

#include "collection/catalogue/card_pack_data.h"
#include "core/l10n/localized_label.h"
#include "core/services/caches/sprite_loader.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_tweens.h"

namespace UI {

void MissingCardInfoUI::Awake() {
    _canvas = GetObject().Get<Canvas>();
    // Keeps the authored alpha as the target of the opening fade; it has to be read before any
    // tween changes the colour.
    if (backgroundImg) _backShowAlpha = backgroundImg->color.a;
    if (closeBtn) closeBtn->OnClick.Add(this, &MissingCardInfoUI::ClosePopup);
    if (_canvas) _canvas->SetEnabled(false);
    _isOpen = false;
    OnOpenPopup.Add(this, &MissingCardInfoUI::OpenPopup);
}

void MissingCardInfoUI::OpenPopup(const CardData& card) {
    _isOpen = true;
    if (_canvas) _canvas->SetEnabled(true);
    if (closeBtn) closeBtn->SetInteractable(false);
    _animSequence.Kill();
    _animSequence = Tweens::NewSequence();

    // Panels stay active from the card shown before, so all are hidden before this card's sources
    // are switched on.
    for (auto& [source, panel] : availabilitiesParents)
        if (panel) panel->SetActive(false);
    for (CardData::AvailabilitySource source : card.availabilities) {
        Ref<Object>* panel = availabilitiesParents.TryGet(source);
        // A source with no entry, or with an empty reference, is skipped and the rest still show.
        if (!panel || !*panel) continue;
        (*panel)->SetActive(true);
        if (source == CardData::AvailabilitySource::Evolution && evolutionText) {
            const std::string earlier = card.previousEvolutionCard ? card.previousEvolutionCard->cardName : "";
            evolutionText->SetText(evolutionString, {LocalizedVariable(earlier)});
        } else if (source == CardData::AvailabilitySource::Pack) {
            ShowPacks(card);
        }
    }
    // Has to follow the loop above, since the height is summed over the panels that are active
    // now.
    FitToSources();

    if (backgroundImg) _animSequence.Join(Tweens::Fade(*backgroundImg, _backShowAlpha, showTime).From(0.f));
    if (popupTrans)
        _animSequence.Join(Tweens::Scale(popupTrans->transform, 1.f, showTime).From(0.f).Ease(Ease::OutSine));
    _animSequence.AppendCallback([this] {
        if (closeBtn) closeBtn->SetInteractable(true);
    });
}

// Fills the rows by index. With two rows and one pack, row 0 takes the pack and row 1 is hidden;
// packs beyond the last row are not shown.
void MissingCardInfoUI::ShowPacks(const CardData& card) {
    for (size_t k = 0; k < packInfos.size(); ++k) {
        PackInfo& row = packInfos[k];
        const CardPackData* pack = k < card.packsAvailability.size() ? card.packsAvailability[k] : nullptr;
        if (row.iconImage) row.iconImage->GetObject().SetActive(pack != nullptr);
        if (!pack) continue;
        if (row.nameText) row.nameText->SetText(pack->displayName);
        if (row.iconImage) row.iconImage->sprite = SpriteLoader::GetCachedSprite(pack->Graphics.Icon);
    }
}

void MissingCardInfoUI::FitToSources() {
    // An `emptyHeight` left at 0 keeps the popup at its authored height.
    if (!popupTrans || emptyHeight <= 0) return;
    float height = emptyHeight;
    int shown = 0;
    for (auto& [source, panel] : availabilitiesParents)
        if (panel && panel->ActiveSelf()) {
            height += panel->transform.Size().y;
            ++shown;
        }
    // Gaps lie only between panels: heights of 330 and 110 with a spacing of 8 add 330 + 110 + 8 =
    // 448 to `emptyHeight`.
    if (shown > 1) height += sourceSpacing * static_cast<float>(shown - 1);
    popupTrans->transform.Layout().sizeDelta.y = height;
}

void MissingCardInfoUI::ClosePopup() {
    _animSequence.Kill();
    _animSequence = Tweens::NewSequence();
    if (closeBtn) closeBtn->SetInteractable(false);
    if (backgroundImg) _animSequence.Join(Tweens::Fade(*backgroundImg, 0, showTime).From(_backShowAlpha));
    if (popupTrans) _animSequence.Join(Tweens::Scale(popupTrans->transform, 0.f, showTime).From(1.f));
    _animSequence.AppendCallback([this] {
        if (_canvas) _canvas->SetEnabled(false);
        _isOpen = false;
    });
}

}  // namespace UI

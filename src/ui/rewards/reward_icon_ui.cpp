/*
 * Turns a reward into a picture or a card, with a text, by testing its concrete class. Setup hides
 * both visuals through Reset and then lets one branch show what it needs with ShowImage or
 * ShowCard, so nothing of the previous reward stays visible. Pulse and StopPulse share the running
 * tween and the scale to go back to.
 */
#include "ui/rewards/reward_icon_ui.h"

#include <string>

#include "collection/catalogue/card_data.h"
#include "collection/catalogue/card_pack_data.h"
#include "collection/rewards/reward.h"
#include "collection/rewards/reward_kinds.h"
#include "collection/views/card_preview_ui.h"
#include "core/l10n/l10n.h"
#include "core/l10n/localized_label.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/graphic.h"

namespace TrophyRoad::UI {

void RewardIconUI::Reset() {
    if (cardPreview) cardPreview->GetObject().SetActive(false);
    if (rewardImage) rewardImage->GetObject().SetActive(false);
}

void RewardIconUI::ShowImage(const Reward& reward) {
    if (!rewardImage) return;
    rewardImage->GetObject().SetActive(true);
    reward.AssignSprite(*rewardImage);
}

void RewardIconUI::ShowCard(const CardData* card) {
    if (!cardPreview) return;
    cardPreview->GetObject().SetActive(true);
    cardPreview->SetData(card, 0);
}

void RewardIconUI::Setup(const Reward& reward) {
    Reset();
    // One widget serves many rewards in turn, and only a drawn lucky card hides the text.
    if (rewardText) rewardText->GetObject().SetActive(true);
    if (dynamic_cast<const CurrencyReward*>(&reward) || dynamic_cast<const PackReward*>(&reward) ||
        dynamic_cast<const CurrentSuperPackReward*>(&reward)) {
        ShowImage(reward);
        // An amount of 3 reads "X3".
        if (rewardText) rewardText->SetText("X" + std::to_string(reward.Amount()));
    } else if (const auto* single = dynamic_cast<const SingleCardReward*>(&reward)) {
        ShowCard(single->GetCardData());
        if (rewardText) rewardText->SetText(reward.DisplayName());
    } else if (const auto* box = dynamic_cast<const PromoboxReward*>(&reward)) {
        ShowImage(reward);
        // A promo box reward without its box gets an empty text, so the previous reward's name
        // does not linger.
        if (rewardText) rewardText->SetText(box->PromoBox() ? box->PromoBox()->Name() : std::string());
    } else if (const auto* lucky = dynamic_cast<const LuckySpinCardReward*>(&reward)) {
        // A lucky card counts as drawn once it has a card and is not told to show its base icon;
        // until then the picture and the name stand in for it.
        const bool drawn = lucky->Card() && !lucky->ShowBaseIcon;
        if (drawn)
            ShowCard(lucky->Card());
        else
            ShowImage(reward);
        if (rewardText) {
            rewardText->GetObject().SetActive(!drawn);
            if (!drawn) rewardText->SetText(reward.DisplayName());
        }
    } else {
        // A kind without a branch of its own ends here, with its name and amount put through the
        // shared formatter.
        ShowImage(reward);
        if (rewardText)
            rewardText->SetText(L10n::S().rewardFormatter, {reward.DisplayNameVariable(), L10n::Int(reward.Amount())});
    }
}

void RewardIconUI::Pulse(float amount, float frequency) {
    Transform& transform = GetTransform();
    // The start scale is read only when no pulse runs. Called again while a scale of 1 is punched
    // to 1.1, it goes back to 1; reading 1.1 as the start would make the widget grow with repeated
    // calls.
    if (_pulseTween.IsActive()) {
        _pulseTween.Kill();
        transform.SetLocalScale(_startScale);
    } else {
        _startScale = transform.LocalScale();
    }
    // `frequency` must be above zero: 2 gives punches of 1 / 2 = 0.5 seconds.
    _pulseTween = Tweens::PunchScale(transform, glm::vec3(amount), 1 / frequency, 0, 0).Ease(Ease::InOutSine).Forever();
}

void RewardIconUI::StopPulse() {
    // Without a running pulse the stored scale may be out of date, so the transform is left alone.
    if (!_pulseTween.IsActive()) return;
    _pulseTween.Kill();
    GetTransform().SetLocalScale(_startScale);
}

void ItemFrameUI::Setup(const Sprite* icon, glm::vec4 color, bool isNew) {
    if (itemImage) itemImage->sprite = icon;
    if (boxImage) boxImage->color = color;
    // Set both ways, so a reused frame loses its badge when the next item is not new.
    if (newImage) newImage->GetObject().SetActive(isNew);
}

}  // namespace TrophyRoad::UI

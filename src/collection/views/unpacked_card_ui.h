#pragma once

#include <map>

#include "core/services/random/range.h"
#include "engine/localisation/localized_string.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"

class CanvasGroup;
class CardData;
class CardRarityData;
class CompletedCardUI;
class Image;
class LocalizedLabel;
class Object;

/// The overlay of a revealed card: the rarity banner that drops in for a new card, the NEW badge, the duplicate
/// banner that slides in for a card already owned, the shiny badge's entrance and, on the pack's last card, a share
/// of players said to own that rarity (a display only, drawn from an authored range). Invisible from creation until
/// it is initialised.
class UnpackedCardUI : public Component {
public:
    Ref<CompletedCardUI> mainUI;
    Ref<Object> duplicateBanner;
    Ref<Object> cardRarityTextTransform;
    Ref<LocalizedLabel> cardRarityText;
    Ref<LocalizedLabel> playersPercentageText;
    Ref<Image> newCardBadge;
    Ref<Image> playersPercentageBackground;
    std::map<const CardRarityData*, RangeFloat> playersPercentageByRarity;
    LocalizedString cardRarityString{"Cards", "card-rarity"};
    LocalizedString playerPercentageString{"Cards", "card-players"};

    CompletedCardUI* MainUI() const { return mainUI.Get(); }

    void Initialize(const CardData& card);
    void ShowAnimation(bool isDuplicate, bool isLastCard);
    void DuplicateBadgeAnimation();
    void NewBadgeAnimation();
    void ShinyBadgeAnimation();
    void HideDuplicateBadge();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Sequence RarityBannerSequence();
    Sequence PercentageSequence(const RangeFloat& range);

    Ref<CanvasGroup> canvasGroup;
    const CardData* cardData = nullptr;
    float dupBannerStartX = 0;
    Tween rarityBannerSeq, newBadgeSeq, shinyBadgeSeq;
};

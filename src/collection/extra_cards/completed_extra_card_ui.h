#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class Image;
class Label;
class LocalizedLabel;

namespace ExtraCards {

namespace Data {
class ExtraCardData;
}

/// The readable face of an extra card: its name and rarity badge and, for a currency card, the amount with the
/// currency's icons. An ability card leaves the amount and the icons as authored.
class CompletedExtraCardUI : public Component {
public:
    Ref<Label> cardNameText, rarityBadgeText;
    Ref<Image> rarityBadgeImage;
    Ref<LocalizedLabel> amountText;
    Ref<Image> amountImage, abilityBadgeImage;

    void Setup(const Data::ExtraCardData& data);
};

}  // namespace ExtraCards

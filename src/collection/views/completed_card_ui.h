#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class CanvasGroup;
class CardData;
class Image;
class Label;
class LocalizedLabel;
class Object;

/// The readable face of a card, laid over its 3D face or its flat preview: the name plate and name, the power seal
/// and number, the element, the rarity badge and name, the ability and the set number, and a shiny badge. It is
/// invisible (alpha 0) from creation until it is shown.
class CompletedCardUI : public Component {
public:
    Ref<Label> nameText;
    Ref<Image> rarityBadgeImage;
    Ref<LocalizedLabel> rarityBadgeText;
    Ref<Label> powerText;
    Ref<Object> abilityIconContainer;
    Ref<Image> abilityIcon;
    Ref<Label> abilityText;
    Ref<CanvasGroup> shinyBadge;
    Ref<Image> shinyBadgeStar;
    Ref<Object> shinyBadgeGlow;
    /// The look around the words, chosen by the card's element: plate, seal and element mark.
    Ref<Image> plateImage;
    Ref<Image> powerSeal;
    Ref<Image> elementIcon;
    Ref<Label> serialText;

    Image* RarityBadgeImage() const { return rarityBadgeImage.Get(); }
    Label* PowerText() const { return powerText.Get(); }
    Image* AbilityIcon() const { return abilityIcon.Get(); }
    CanvasGroup* ShinyBadge() const { return shinyBadge.Get(); }
    Image* ShinyBadgeStar() const { return shinyBadgeStar.Get(); }
    Object* ShinyBadgeGlow() const { return shinyBadgeGlow.Get(); }
    const CardData* GetCardData() const { return cardData; }

    void Initialize(const CardData& card, int upgradesAmount);
    /// Asks for the pictures Initialize would show for `card` to be made ahead of a face's first draw.
    static void PreparePictures(const CardData& card);
    void Show(bool showShinyBadge);
    void Hide();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetShinyBadgeVisible(bool visible);

    Ref<CanvasGroup> canvasGroup;
    const CardData* cardData = nullptr;
};

/// The element's name of a card ("tide", "ember", ...), by its colour category: what its plate, seal and mark are
/// drawn for.
const char* ElementOf(const CardData& card);

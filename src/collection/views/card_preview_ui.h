#pragma once

#include "engine/render/property_block.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class CardData;
class CompletedCardUI;
class Image;

/// A card drawn flat on a canvas (decks, rewards, the progression map, offers): its art under its rarity's border,
/// with the foil of a shiny card sweeping across, and the same readable face as the 3D card on top. The image's
/// values go through the preview's own property block, so cards share one material.
class CardPreviewUI : public Component {
public:
    Ref<Image> cardImage;
    Ref<Image> templateImage;
    Ref<CompletedCardUI> ui;

    CardData* GetCardData() const { return cardData; }
    int UpgradesAmount() const { return upgradesAmount; }
    CompletedCardUI* UI() const { return ui.Get(); }
    const PropertyBlock& Properties() const { return cardPropSetter; }

    void SetData(CardData* card, int upgrades);
    /// Draws the card; nothing without one.
    void SetGraphic();

private:
    CardData* cardData = nullptr;
    int upgradesAmount = 0;
    PropertyBlock cardPropSetter;
};

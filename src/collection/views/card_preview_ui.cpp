/*
 * Fills a flat card's property block from its data and passes the same card on to the readable
 * face. SetData stores the card and its upgrades, then redraws; a null card is stored but leaves
 * the last drawing in place.
 */
#include "collection/views/card_preview_ui.h"

#include "collection/catalogue/card_data.h"
#include "collection/catalogue/card_rarity_data.h"
#include "collection/views/card_materials.h"
#include "collection/views/completed_card_ui.h"
#include "core/services/caches/sprite_loader.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

void CardPreviewUI::SetData(CardData* card, int upgrades) {
    cardData = card;
    upgradesAmount = upgrades;
    SetGraphic();
}

void CardPreviewUI::SetGraphic() {
    if (!cardData) return;
    const CardData& card = *cardData;
    if (const Sprite* art = SpriteLoader::GetCachedSprite(card.cardSpriteReference))
        cardPropSetter.SetTexture("_ArtworkTex", art->SharedTexture());
    cardPropSetter.SetColor("_BorderColor", card.CardColor());
    if (card.rarity) {
        if (auto border = CardMaterials::TextureOf(card.rarity->borderTexture))
            cardPropSetter.SetTexture("_BorderTex", std::move(border));
        if (auto mask = CardMaterials::TextureOf(card.rarity->HoloMaskTexture))
            cardPropSetter.SetTexture("_HoloMaskTex", std::move(mask));
    }
    // Zero is written rather than skipped, because the block keeps its values between cards and a
    // plain card would otherwise inherit the foil of a shiny one.
    cardPropSetter.SetFloat("_ShinyValue1", card.IsShiny() ? card.shinyValue1 : 0);
    cardPropSetter.SetFloat("_ShinyValue2", card.IsShiny() ? card.shinyValue2 : 0);
    // The image points at this component's own block instead of a copy, so the block must live as
    // long as the image draws with it.
    if (cardImage) cardImage->properties = &cardPropSetter;
    if (ui) {
        ui->Initialize(card, upgradesAmount);
        ui->Show(true);
    }
}

/*
 * Writes an extra card's data into whichever labels and images are assigned. The name and rarity
 * apply to every card; the amount and icons follow only for a currency card.
 */
#include "collection/extra_cards/completed_extra_card_ui.h"

#include "collection/currencies/currency.h"
#include "collection/extra_cards/extra_card_data.h"
#include "core/l10n/localized_label.h"
#include "engine/scene/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace ExtraCards {

namespace {

// An unset reference gives a null sprite, which clears the image's previous picture.
const Sprite* Picture(const AssetReference& reference) {
    return reference.IsSet() ? Sprite::Load(reference.path) : nullptr;
}

}  // namespace

void CompletedExtraCardUI::Setup(const Data::ExtraCardData& data) {
    if (cardNameText) cardNameText->SetText(data.DisplayName());
    const ExtraCardRarity* rarity = data.Rarity();
    // A bonus without a rarity wears no badge rather than a blank one.
    if (rarityBadgeImage) rarityBadgeImage->GetObject().SetActive(rarity != nullptr);
    if (rarity) {
        if (rarityBadgeText) rarityBadgeText->SetText(rarity->Name());
        if (rarityBadgeImage) rarityBadgeImage->sprite = Picture(rarity->badgeSprite);
    }
    const auto* currencyCard = dynamic_cast<const Data::CurrencyECData*>(&data);
    // Other cards stop here, so a face reused after a currency card would keep that card's amount
    // and icons.
    if (!currencyCard) return;
    if (amountText) amountText->SetText("+" + std::to_string(currencyCard->Amount()));
    // The card holds its currency as a plain Asset; if it is null or no Currency, the icons stay
    // while the amount has already been written.
    if (const auto* currency = dynamic_cast<const Currency*>(currencyCard->Currency())) {
        if (amountImage) amountImage->sprite = Picture(currency->Icon);
        if (abilityBadgeImage) abilityBadgeImage->sprite = Picture(currency->MultipleIcon);
    }
}

}  // namespace ExtraCards

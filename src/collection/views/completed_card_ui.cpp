/*
 * Turns a card's data into the texts and pictures of its readable face. Initialize fills whichever
 * widgets are wired up, Show makes the face visible through its canvas group, and Hide makes it
 * transparent without clearing it. One helper decides which pictures a card needs, so those
 * prepared ahead are the ones a later fill sets.
 */
#include "collection/views/completed_card_ui.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/abilities/tournament_battle_ability.h"
#include "collection/catalogue/card_data.h"
#include "collection/catalogue/card_rarity_data.h"
#include "collection/catalogue/card_set.h"
#include "core/l10n/localized_label.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace {

const Sprite* Picture(const std::string& path) { return path.empty() ? nullptr : Sprite::Load(path); }

// Card 7 of a set whose CardsAmount is 120 gives "007/120"; a card listed among the set's promos
// with index 3 gives "P03". Promos are matched by address, so a copy of a promo card would be
// numbered as an ordinary one. Without a set, or with an index below 1, the text is empty.
std::string Serial(const CardData& card) {
    if (!card.set || card.cardIndex < 1) return {};
    const auto& promos = card.set->promoCards;
    if (std::ranges::find(promos, &card) != promos.end()) return fmt::format("P{:02d}", card.cardIndex);
    return fmt::format("{:03d}/{:03d}", card.cardIndex, card.set->CardsAmount());
}

}  // namespace

const char* ElementOf(const CardData& card) {
    switch (card.GetColorCategory()) {
        case ColorCategory::Blue: return "tide";
        case ColorCategory::Red: return "ember";
        case ColorCategory::Yellow: return "spark";
        case ColorCategory::Green: return "leaf";
        case ColorCategory::Black: return "shade";
        case ColorCategory::White: return "frost";
    }
    // Reached only by a value outside the six cases; it falls back to the blue look, so the plate,
    // seal and mark paths still name an element.
    return "tide";
}

namespace {

/// The pictures a card's face shows for it, any of them none.
struct FacePictures {
    const Sprite* badge = nullptr;
    const Sprite* ability = nullptr;
    const Sprite* plate = nullptr;
    const Sprite* seal = nullptr;
    const Sprite* element = nullptr;
};

// Only the badge and the ability icon can lack a path here; the other three are built from the
// element name, so a leaf card asks for "images/frames/plate_leaf".
FacePictures PicturesOf(const CardData& card) {
    const std::string element = ElementOf(card);
    return {.badge = card.rarity ? Picture(card.rarity->badgeImage.path) : nullptr,
            .ability = card.ability ? Picture(card.ability->icon.path) : nullptr,
            .plate = Picture("images/frames/plate_" + element),
            .seal = Picture("images/frames/seal_" + element),
            .element = Picture("images/icons/element_" + element)};
}

}  // namespace

void CompletedCardUI::Awake() {
    canvasGroup = GetObject().Get<CanvasGroup>();
    // A view filled while its scene was still being built is already initialised by now.
    if (canvasGroup && !cardData) canvasGroup->alpha = 0;
}

void CompletedCardUI::Initialize(const CardData& card, int upgradesAmount) {
    // Also the mark Awake reads to tell that the face is already filled and must not be made
    // transparent.
    cardData = &card;
    const FacePictures pictures = PicturesOf(card);
    if (nameText) nameText->SetText(card.cardName);
    if (card.rarity) {
        if (rarityBadgeImage) rarityBadgeImage->sprite = pictures.badge;
        if (rarityBadgeText) rarityBadgeText->SetText(card.rarity->Name());
    }
    // A view can be filled again with another card, so the badge of the last one is put away here;
    // only Show brings it back.
    SetShinyBadgeVisible(false);
    if (powerText) powerText->SetText(std::to_string(card.GetPurePower(upgradesAmount)));
    const auto* ability = card.ability;
    // With no ability the picture is null, the container is hidden and the text is emptied, so
    // nothing of an earlier card's ability remains.
    if (abilityIcon) abilityIcon->sprite = pictures.ability;
    if (abilityIconContainer) abilityIconContainer->SetActive(ability != nullptr);
    if (abilityText) abilityText->SetText(ability ? ability->Name() : "");
    if (plateImage) plateImage->sprite = pictures.plate;
    if (powerSeal) powerSeal->sprite = pictures.seal;
    if (elementIcon) elementIcon->sprite = pictures.element;
    if (serialText) serialText->SetText(Serial(card));
}

void CompletedCardUI::PreparePictures(const CardData& card) {
    const FacePictures pictures = PicturesOf(card);
    for (const Sprite* picture : {pictures.badge, pictures.ability, pictures.plate, pictures.seal, pictures.element})
        if (picture) picture->Prepare();
}

void CompletedCardUI::Show(bool showShinyBadge) {
    // Show may be called before Awake has fetched the group, so it is looked up here when still
    // missing.
    if (!canvasGroup) canvasGroup = GetObject().Get<CanvasGroup>();
    if (canvasGroup) canvasGroup->alpha = 1;
    // This only ever turns the badge on: passing false leaves it as it is, and a card that isn't
    // shiny never gets it.
    if (showShinyBadge && cardData && cardData->IsShiny()) SetShinyBadgeVisible(true);
}

void CompletedCardUI::Hide() {
    if (canvasGroup) canvasGroup->alpha = 0;
}

void CompletedCardUI::SetShinyBadgeVisible(bool visible) {
    if (shinyBadge) shinyBadge->GetObject().SetActive(visible);
    if (shinyBadgeStar) shinyBadgeStar->GetObject().SetActive(visible);
}

void CompletedCardUI::OnDestroy() {
    if (rarityBadgeImage) Tweens::Kill(rarityBadgeImage->GetObject());
}

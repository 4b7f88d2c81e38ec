/*
 * Hands one card to up to three components that draw it, each of them optional. Awake and every
 * Setup run the same search, so a view filled before it wakes works too; ShowUI does not search
 * and relies on one of them having run.
 */
#include "collection/views/completed_card.h"

#include "collection/upgrades/card_upgrade_ui.h"
#include "collection/views/card_graphic.h"
#include "collection/views/completed_card_ui.h"
#include "engine/scene/object.h"

void CompletedCard::Awake() { Find(); }

void CompletedCard::Find() {
    if (!ui) ui = GetObject().GetInChildren<CompletedCardUI>(true);
    if (!upgradeUI) upgradeUI = GetObject().GetInChildren<UpgradeSystem::CardUpgradeUI>(true);
    if (!cardGraphic) {
        cardGraphic = GetObject().GetInChildren<CardGraphic>(true);
        // Set only when the graphic is first found, and so ahead of the SetGraphic call in Setup.
        if (cardGraphic) cardGraphic->state = CardGraphic::State::Completed;
    }
}

void CompletedCard::Setup(CardData& card, int upgradesAmount) {
    Find();
    cardDataTest = &card;
    upgradesAmountTest = upgradesAmount;
    if (ui) ui->Initialize(card, upgradesAmount);
    if (upgradeUI) upgradeUI->Setup(card);
    if (cardGraphic) {
        cardGraphic->cardData = &card;
        cardGraphic->SetGraphic();
    }
}

void CompletedCard::ShowUI(bool showEvoBadge, bool showShinyBadge) {
    if (ui) ui->Show(showShinyBadge);
    if (upgradeUI) upgradeUI->TryShowEvoBadge(showEvoBadge);
}

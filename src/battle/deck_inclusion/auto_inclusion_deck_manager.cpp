/*
 * Keeps a pointer to the latest qualifying revealed card and later turns it into a deck change or
 * a question to the player. Three static reveal events lead to `Remember`, which filters by rarity
 * and overwrites the previous pointer. `TryToIncludeCardInDeck` consumes that pointer: it asks
 * `Available`, clears the record, then either adds the card or hands it to the replace screen. The
 * static calls work through `_instance`, so without a registered manager no card is offered.
 */
#include "battle/deck_inclusion/auto_inclusion_deck_manager.h"

#include <algorithm>

#include "battle/deck_inclusion/auto_inclusion_deck_ui.h"
#include "collection/catalogue/card_data.h"
#include "collection/save/collection_rules.h"
#include "collection/views/unpacked_card.h"
#include "core/saves/sections/player_save.h"
#include "core/saves/sections/tournament_save.h"
#include "engine/scene/object.h"
#include "minigames/physical/three_card/three_card_game_state.h"
#include "packs/single_card/single_card_unpack_state.h"
#include "packs/unpack/unpack_reveal_game.h"
#include "platform/log.h"

namespace {

TournamentSave* TournamentSection() { return CollectionRules::CurrentSections().tournaments; }

}  // namespace

void AutoInclusionDeckManager::Awake() {
    if (_instance && _instance != this) {
        ::Destroy(GetObject());
        // A duplicate leaves before subscribing, so a reveal is recorded by the registered manager
        // alone.
        return;
    }
    _instance = this;
    SingleCardUnpackState::OnCardRevealed.Add(this, &AutoInclusionDeckManager::OnSingleCardRevealed);
    UnpackRevealGame::OnHitCard.Add(this, &AutoInclusionDeckManager::OnHitCard);
    ThreeCardGameState::OnCardRevealed.Add(this, &AutoInclusionDeckManager::OnThreeCardRevealed);
}

void AutoInclusionDeckManager::Release() {
    // Both `OnDestroy` and the destructor come here. The second call finds `_instance` already
    // cleared and does nothing, and so does a duplicate that never registered.
    if (_instance != this) return;
    _instance = nullptr;
    SingleCardUnpackState::OnCardRevealed.RemoveAll(this);
    UnpackRevealGame::OnHitCard.RemoveAll(this);
    ThreeCardGameState::OnCardRevealed.RemoveAll(this);
}

bool AutoInclusionDeckManager::IsExcluded(const CardData& card) const {
    return std::ranges::find(exclusionRarities, card.rarity) != exclusionRarities.end();
}

void AutoInclusionDeckManager::Remember(CardData& card) {
    if (IsExcluded(card)) return;
    // Only the address is kept, so the card data must stay alive until the record is cleared or
    // overwritten.
    _newCard = &card;
}

void AutoInclusionDeckManager::OnHitCard(UnpackedCard& card) {
    if (card.cardData && !card.isDuplicate) Remember(*card.cardData);
}

void AutoInclusionDeckManager::OnSingleCardRevealed(CardData& card) { Remember(card); }

void AutoInclusionDeckManager::OnThreeCardRevealed(bool, CardData& card) { Remember(card); }

bool AutoInclusionDeckManager::Available() {
    const TournamentSave* tournaments = TournamentSection();
    const CardData* card = _instance ? _instance->_newCard : nullptr;
    if (!card || !tournaments || !tournaments->IsTutorialCompleted(TournamentSave::BattleTutorial::Basics))
        return false;
    const CardDeckSave& deck = tournaments->playerDeck;
    return !deck.Contains(*card) && deck.GetWorstCardThan(card);
}

bool AutoInclusionDeckManager::TryToIncludeCardInDeck(std::function<void()> nextAction) {
    const CollectionSections sections = CollectionRules::CurrentSections();
    if (sections.player && sections.player->GetGameLoopPhase() != GameLoopPhase::PromoBox)
        sections.player->SetGameLoopPhase(GameLoopPhase::BinderGame);
    // `Available` reads the record, so it has to run before `ResetManager` wipes it; the pointer
    // is copied out in between.
    const bool available = Available();
    CardData* newCard = available ? _instance->_newCard : nullptr;
    ResetManager();
    if (!newCard) return false;

    // Passing `Available` proved that the tournament section exists and that the deck holds a
    // weaker card, so neither is tested again below.
    CardDeckSave& deck = sections.tournaments->playerDeck;
    if (deck.Count() < CardDeckSave::DeckCards()) {
        deck.AddCard(*newCard);
        return false;
    }
    // The card to give up is read now, from the deck as it stands when the player is asked.
    CardData* cardToSwitch = deck.GetWorstCardThan(newCard);
    AutoInclusionDeckUI* screen = AutoInclusionDeckUI::Instance();
    // The record is already gone here, so the offer is dropped rather than kept for the next call.
    if (!screen) {
        Log::Warning("No replace-in-deck screen to offer {}", newCard->AssetName());
        return false;
    }
    screen->ShowAutoInclusionUI(*newCard, *cardToSwitch, std::move(nextAction));
    return true;
}

void AutoInclusionDeckManager::ResetManager() {
    if (_instance) _instance->_newCard = nullptr;
}

/*
 * Fills the hooks that the currency extra card, the state manager and the shop call to reach the
 * pack opening. The lambdas capture nothing and look up live objects only when called, so linking
 * needs no scene to exist yet.
 */
#include "app/pack_opening_links.h"

#include "collection/currencies/currency.h"
#include "collection/currencies/currency_manager.h"
#include "collection/extra_cards/extra_card_data.h"
#include "core/states/game_state_manager.h"
#include "packs/shop/shop_state.h"
#include "packs/unpack/unpack_reveal_game.h"
#include "packs/unpack/unpack_state.h"

void LinkPackOpening() {
    using ExtraCards::Data::CurrencyECData;
    // A currency extra card pays as it comes up, unsaved until the reveal applies it, and flies its coins.
    CurrencyECData::showEffect = [](const CurrencyECData& card) {
        // The cast gives null for a missing currency as well as for an object of another type, and
        // then nothing is paid or flown.
        const auto* currency = dynamic_cast<const Currency*>(card.Currency());
        if (!currency) return;
        CurrencyManager::ModifyCurrency(*currency, card.Amount(), false);
        CurrencyManager::ModifyCurrencyParticles(*currency, card.Amount(), card.ParticlesMultiplier(), std::nullopt,
                                                 card.ParticlesRange());
    };
    GameStateManager::links.unpackState = &typeid(UnpackState);
    GameStateManager::links.setupPackInstantly = [] { UnpackState::SetupPackInstantly = true; };
    ShopState::links.unpackPlaceholder = []() -> Object* {
        UnpackRevealGame* game = UnpackRevealGame::Instance();
        // Null when there is no reveal game, so the shop's side has to cope with having no
        // placeholder.
        return game ? game->unpackPlaceholder.Get() : nullptr;
    };
}

/*
 * Fills the promo box hooks of the state manager, the shop and the rewards. Calls about the shelf
 * go to the live promo box or shop state, and calls about owning a box go to the current
 * collection rules.
 */
#include "app/promo_box_links.h"

#include "collection/rewards/reward.h"
#include "collection/save/collection_rules.h"
#include "core/states/game_state_manager.h"
#include "engine/scene/object.h"
#include "packs/promo_box/promo_box.h"
#include "packs/promo_box/promo_box_graphic.h"
#include "packs/promo_box/promo_box_state.h"
#include "packs/shop/shop_state.h"

void LinkPromoBox() {
    GameStateManager::links.promoBoxState = &typeid(PromoBoxState);
    ShopState::links.setPromoBoxUnlocking = [](bool unlocking) {
        // Without a promo box state the request is dropped, not remembered for later.
        if (PromoBoxState* state = PromoBoxState::Instance()) state->IsUnlocking = unlocking;
    };
    ShopState::links.promoBoxModel = []() -> Object* {
        PromoBoxState* state = PromoBoxState::Instance();
        // State, box and graphic may each be missing, and a gap anywhere in the chain gives the
        // shop a null model.
        PromoBoxGraphic* graphic = state && state->promoBox ? state->promoBox->Graphic() : nullptr;
        return graphic ? &graphic->GetObject() : nullptr;
    };
    // The claim list's and popups' way into the collection section's box queue and the box's opening.
    Reward::links.addPromoBox = [](const PromoBoxData& box) {
        CollectionRules::Current().AddPromoBox(const_cast<PromoBoxData*>(&box));
    };
    Reward::links.removePromoBox = [](const PromoBoxData& box) { CollectionRules::Current().RemovePromoBox(&box); };
    Reward::links.unpackPromoBox = [](const PromoBoxData& box) {
        CollectionRules::Current().Unpack(const_cast<PromoBoxData*>(&box));
    };
    Reward::links.movePromoBoxToUnpackPosition = [](const PromoBoxData& box) {
        // With no shop state alive, the box is simply not moved.
        if (ShopState* shop = ShopState::Instance()) shop->MovePromoBoxToUnpackPosition(box);
    };
}

#include "app/promo_box_links.h"

#include "collection/rewards/reward.h"
#include "collection/save/collection_rules.h"
#include "core/states/game_state_manager.h"
#include "engine/scene/object.h"
#include "packs/binder/binder_state.h"
#include "packs/post_pack/post_unpack_flow_handler.h"
#include "packs/promo_box/promo_box.h"
#include "packs/promo_box/promo_box_graphic.h"
#include "packs/promo_box/promo_box_state.h"
#include "packs/shelf/collection_shelf_state.h"
#include "packs/shop/shop_state.h"
#include "packs/single_card/single_card_unpack_state.h"

void LinkPromoBox() {
    GameStateManager::links.promoBoxState = &typeid(PromoBoxState);
    ShopState::links.setPromoBoxUnlocking = [](bool unlocking) {
        if (PromoBoxState* state = PromoBoxState::Instance()) state->IsUnlocking = unlocking;
    };
    ShopState::links.promoBoxModel = []() -> Object* {
        PromoBoxState* state = PromoBoxState::Instance();
        PromoBoxGraphic* graphic = state && state->promoBox ? state->promoBox->Graphic() : nullptr;
        return graphic ? &graphic->GetObject() : nullptr;
    };
    // Whoever hands an item back finishes it through the box. A pack's item is finished by the box itself when the
    // pack is committed, so the post-pack flow's call for that pack is only acknowledged.
    const auto completed = [] {
        if (PromoBoxState* state = PromoBoxState::Instance()) state->CurrentItemCompleted();
    };
    PostUnpackFlowHandler::links.promoBoxItemCompleted = completed;
    SingleCardUnpackState::links.promoBoxItemCompleted = completed;
    SingleCardUnpackState::links.collectionShelfState = &typeid(CollectionShelfState);
    SingleCardUnpackState::links.shelfShowPlaceholder = []() -> Object* {
        CollectionShelfState* shelf = CollectionShelfState::Instance();
        return shelf ? shelf->ShowPlaceholder.Get() : nullptr;
    };
    BinderState::links.promoBoxItemCompleted = completed;
    // The claim list's and popups' way into the collection section's box queue and the box's opening.
    Reward::links.addPromoBox = [](const PromoBoxData& box) {
        CollectionRules::Current().AddPromoBox(const_cast<PromoBoxData*>(&box));
    };
    Reward::links.removePromoBox = [](const PromoBoxData& box) { CollectionRules::Current().RemovePromoBox(&box); };
    Reward::links.unpackPromoBox = [](const PromoBoxData& box) {
        CollectionRules::Current().Unpack(const_cast<PromoBoxData*>(&box));
    };
    Reward::links.movePromoBoxToUnpackPosition = [](const PromoBoxData& box) {
        if (ShopState* shop = ShopState::Instance()) shop->MovePromoBoxToUnpackPosition(box);
    };
}

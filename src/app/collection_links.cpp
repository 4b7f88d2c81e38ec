#include "app/collection_links.h"

#include "collection/catalogue/global_data.h"
#include "collection/save/collection_rules.h"
#include "collection/unlock/pack_pool_util.h"
#include "collection/unlock/promo_box_util.h"
#include "core/saves/sections/player_save.h"
#include "core/saves/sections/tournament_save.h"

void LinkCollectionRules() {
    LinkCollectionSave();
    CollectionHooks::canUnlockPackPool = [](PackPool*& pool) { return PackPoolUtil::CanUnlockPackPool(pool); };
    CollectionHooks::unlocksPromoBox = [](const std::vector<PromoBoxData*>& unpacked, PromoBoxData*& box) {
        return PromoBoxUtil::UnlocksPromoBox({unpacked.begin(), unpacked.end()}, box);
    };
    PackPoolUtil::links.calculateHitsAmount = [](const PackPool& pool) {
        return CollectionRules::Current().CalculateHitsAmount(pool);
    };
    // An evolution that takes its earlier stage's place in the deck tells the deck's screens, as any deck change does.
    CollectionHooks::deckChanged = [] { CardDeckSave::OnDeckChanged.Raise(); };
    // A new player starts at this build, so an update reward goes only to players who come from an earlier one.
    PlayerSave::links.buildVersion = GlobalData::BuildVersion;
}

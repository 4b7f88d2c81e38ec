/*
 * Chooses the one screen that follows an opened pack by trying candidates in a fixed order and
 * stopping at the first that takes over. `EndGame` is the entry: each helper returns true once it
 * has put something on screen, and false lets the next candidate run, with `GoToNextState` as the
 * fallback. The deck offer receives `EndGame` itself as its callback, so the chain can run again
 * from the top for the same pack. The static pack queue and the saved game-loop phase carry state
 * from one call to the next.
 */
#include "packs/post_pack/post_unpack_flow_handler.h"

#include "battle/deck_inclusion/auto_inclusion_deck_manager.h"
#include "collection/catalogue/card_pack_data.h"
#include "collection/catalogue/pack_pool.h"
#include "collection/rewards/rv_super_pack.h"
#include "collection/save/collection_rules.h"
#include "core/debug/debug_settings.h"
#include "core/design/game_design.h"
#include "core/saves/sections/player_save.h"
#include "core/states/game_state_manager.h"
#include "liveops/ads/ads_manager.h"
#include "packs/post_pack/get_next_pack_ui.h"
#include "packs/post_pack/pack_reward_ui.h"
#include "packs/promo_box/promo_box_state.h"
#include "packs/shop/shop_state.h"
#include "platform/log.h"

namespace {

PlayerSave& Player() { return CollectionRules::Current().Player(); }

bool InPromoBox() { return Player().GetGameLoopPhase() == GameLoopPhase::PromoBox; }

CardPackData* CurrentProgressionPack() {
    const PackPool* pool = CollectionRules::Current().CurrentPackPool();
    return pool ? pool->progressionPack : nullptr;
}

bool HasMoneyToBuyPacks() {
    ShopState* shop = ShopState::Instance();
    return shop && shop->HasMoneyToBuyPacks();
}

// The hook may be unset, and it must both return true and fill in a pool; either one alone counts
// as nothing to unlock.
bool CanUnlockPackPool() {
    PackPool* pool = nullptr;
    return CollectionHooks::canUnlockPackPool && CollectionHooks::canUnlockPackPool(pool) && pool;
}

bool RewardedAvailable() {
    const Advertising::AdsManager* ads = Advertising::AdsManager::Instance();
    return ads && ads->RewardedAvailable();
}

}  // namespace

void PostUnpackFlowHandler::EndGame() {
    // A box's pack leaves here, ahead of the money, deck and queue steps, so none of them can come
    // between two items of the box.
    if (InPromoBox()) {
        if (PromoBoxState* box = PromoBoxState::Instance()) box->CurrentItemCompleted();
        return GameStateManager::SetState(GameStateManager::links.promoBoxState, false);
    }

    CollectionRules rules = CollectionRules::Current();
    // A counter of 0 or 1 puts the money offer ahead of the deck offer and the queue. From 2 on,
    // the tutorial is completed here instead, before the tutorial checks further down read it.
    if (rules.HitTimelineCounter() < 2) {
        if (TryHandleMoneyPurchase()) return;
    } else if (!rules.Player().TutorialCompleted()) {
        rules.Player().CompleteTutorial();
    }

    if (AutoInclusionDeckManager::TryToIncludeCardInDeck(&PostUnpackFlowHandler::EndGame)) return;
    if (OpenQueuedPack()) return;

    if (CanUnlockPackPool()) return GoToNextState();
    const bool tutorialCompleted = rules.Player().TutorialCompleted();
    if (RvSuperPack::RvPackReady() && tutorialCompleted) {
        rules.Player().SetGameLoopPhase(GameLoopPhase::BinderGame);
        RvSuperPack::ShowRvPopup();
        return;
    }
    if (TryHandleMoneyPurchase() || TryFreePackVideo()) return;
    GoToNextState();
}

bool PostUnpackFlowHandler::OpenQueuedPack() {
    if (_packsQueue.empty()) return false;
    CardPackData* pack = _packsQueue.front();
    _packsQueue.pop_front();
    CollectionRules rules = CollectionRules::Current();
    rules.RemovePack(pack);
    rules.Unpack(pack);
    GameStateManager::SetState(GameStateManager::links.unpackState, true);
    return true;
}

bool PostUnpackFlowHandler::TryHandleMoneyPurchase() {
    if (!HasMoneyToBuyPacks()) return false;
    return ShowNextPackOffer(true);
}

bool PostUnpackFlowHandler::TryFreePackVideo() {
    if (RvSuperPack::CurrentPackIsGift() || !RewardedAvailable() || !Player().TutorialCompleted()) return false;
    return ShowNextPackOffer(false);
}

bool PostUnpackFlowHandler::ShowNextPackOffer(bool hasMoneyToBuyNext) {
    GetNextPackUI* panel = GetNextPackUI::Instance();
    CardPackData* pack = CurrentProgressionPack();
    // Both are checked before the phase is saved, so a false return leaves the save untouched and
    // the caller can try its next candidate. The preview below is optional: the panel alone counts
    // as an offer shown.
    if (!panel || !pack) {
        Log::Warning("No next-pack offer to show");
        return false;
    }
    Player().SetGameLoopPhase(GameLoopPhase::BinderGame);
    panel->Show(hasMoneyToBuyNext);
    if (PackRewardUI* preview = PackRewardUI::Instance()) preview->ShowPreviewPack(*pack);
    return true;
}

void PostUnpackFlowHandler::GoToNextState() {
    CollectionRules rules = CollectionRules::Current();
    PlayerSave& player = rules.Player();
    const GameStartLinks& states = GameStateManager::links;
    // Each branch saves the phase before it switches state, so the save already names the
    // destination when that state starts.
    if (!rules.PromoBoxPhase().empty()) {
        player.SetGameLoopPhase(GameLoopPhase::PromoBox);
        GameStateManager::SetState(states.promoBoxState, false);
    } else if (rules.HasNewCards() && !GameDesign::Debug().skipCardSleeve) {
        player.SetGameLoopPhase(GameLoopPhase::BinderGame);
        GameStateManager::SetState(states.binderState, false);
    } else {
        player.SetGameLoopPhase(GameLoopPhase::Home);
        GameStateManager::SetState(states.shopState, false);
    }
}

// Stores the address only, so the pack must outlive its place in the queue. Duplicates are kept: a
// pack queued twice is opened twice.
void PostUnpackFlowHandler::EnqueueCardPack(CardPackData& pack) { _packsQueue.push_back(&pack); }

/*
 * Ties the rewarded-video offer to the current pack pool. The first component to awake becomes the
 * shared instance and registers for the video result, and that callback counts the offer, then
 * either grants the super pack or moves the game state on.
 */
#include "collection/rewards/rv_super_pack.h"

#include "collection/catalogue/pack_pool.h"
#include "collection/rewards/reward_kinds.h"
#include "collection/unlock/pack_pool_util.h"
#include "core/saves/save_load_manager.h"
#include "core/states/game_state_manager.h"
#include "engine/scene/object.h"

void RvSuperPack::Awake() {
    if (_instance) {
        Destroy(GetObject());
        return;
    }
    _instance = this;
    _currentPackPool = PackPoolUtil::CurrentPackPool();
    if (links.addRewardedListener) links.addRewardedListener([this](bool success) { OnRewardedVideo(success); });
}

void RvSuperPack::Release() {
    // A duplicate destroyed in `Awake` never became the instance, so it returns here and leaves
    // the first copy's listener registered.
    if (_instance != this) return;
    _instance = nullptr;
    if (links.removeRewardedListener) links.removeRewardedListener();
}

bool RvSuperPack::RvPackReady() {
    return links.rewardedAvailable && links.rewardedAvailable() && _instance && _instance->CanObtainOtherPacks();
}

void RvSuperPack::ShowRvPopup() {
    if (!links.showPopup) return;
    const PackPool* pool = PackPoolUtil::CurrentPackPool();
    links.showPopup(pool ? pool->superPack : nullptr);
}

bool RvSuperPack::CanObtainOtherPacks() {
    CollectionSave& collection = SaveLoadManager::Instance().collectionSave;
    if (const PackPool* pool = PackPoolUtil::CurrentPackPool(); pool != _currentPackPool) {
        _currentPackPool = pool;
        collection.rvSuperPacksCounter = 0;
        collection.SetDirty();
    }
    // Timeline counts 0, 3 and 6 pass while 1, 2 and 4 do not, so a count of zero also qualifies.
    return collection.hitTimelineCounter % 3 == 0;
}

void RvSuperPack::OnRewardedVideo(bool success) {
    CollectionSave& collection = SaveLoadManager::Instance().collectionSave;
    ++collection.rvSuperPacksCounter;
    collection.SetDirty();
    if (!success) {
        if (GameStateManager::links.goToNextState) GameStateManager::links.goToNextState();
        return;
    }
    // Set before claiming, so whatever the claim starts already sees the pack as a gift.
    _currentPackIsGift = true;
    CurrentSuperPackReward reward;
    reward.Apply();
    reward.Claim();
}

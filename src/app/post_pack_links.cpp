#include "app/post_pack_links.h"

#include "collection/rewards/reward.h"
#include "core/saves/save_load_manager.h"
#include "core/states/game_state_manager.h"
#include "packs/post_pack/post_unpack_flow_handler.h"
#include "packs/single_card/single_card_unpack_state.h"

void LinkPostPackFlow() {
    GameStateManager::links.singleCardUnpackState = &typeid(SingleCardUnpackState);
    GameStateManager::links.goToNextState = [] { PostUnpackFlowHandler::GoToNextState(); };
    GameStateManager::links.savedGameLoopPhase = [] {
        return static_cast<int32_t>(SaveLoadManager::Instance().playerSave.GetGameLoopPhase());
    };
    // The catalogue's objects are read-only data; the queues only hold them.
    Reward::links.enqueueCardPack = [](const CardPackData& pack) {
        PostUnpackFlowHandler::EnqueueCardPack(const_cast<CardPackData&>(pack));
    };
    Reward::links.enqueueSingleCard = [](const CardData& card) {
        SingleCardUnpackState::EnqueueCardData(const_cast<CardData&>(card));
    };
}

/*
 * Fills the state manager's and the rewards' hooks with lambdas that forward to the save, the
 * collection rules and the two opening queues. A reward takes one of two routes: through the
 * collection, which adds, removes or unpacks it, or straight into a queue of packs or single
 * cards. Nothing is cached here, as each lambda finds its target when it runs.
 */
#include "app/post_pack_links.h"

#include "collection/rewards/reward.h"
#include "collection/save/collection_rules.h"
#include "core/saves/save_load_manager.h"
#include "core/states/game_state_manager.h"
#include "packs/post_pack/post_unpack_flow_handler.h"
#include "packs/single_card/single_card_unpack_state.h"

void LinkPostPackFlow() {
    GameStateManager::links.singleCardUnpackState = &typeid(SingleCardUnpackState);
    GameStateManager::links.goToNextState = [] { PostUnpackFlowHandler::GoToNextState(); };
    GameStateManager::links.savedGameLoopPhase = [] {
        // The phase is read from the save at each call, so a later change of phase is seen, and it
        // crosses over as a plain number.
        return static_cast<int32_t>(SaveLoadManager::Instance().playerSave.GetGameLoopPhase());
    };
    // A reward that is a pack or a card is kept in the collection until it is opened, and opened from there.
    Reward::links.addPack = [](const CardPackData& pack) {
        // The rules are asked for inside the lambda, so the pack goes to whichever rules are
        // current when the reward is claimed.
        CollectionRules::Current().AddPack(const_cast<CardPackData*>(&pack));
    };
    Reward::links.removePack = [](const CardPackData& pack) { CollectionRules::Current().RemovePack(&pack); };
    Reward::links.unpackPack = [](const CardPackData& pack) {
        CollectionRules::Current().Unpack(const_cast<CardPackData*>(&pack));
    };
    Reward::links.addSingleCard = [](const CardData& card) {
        CollectionRules::Current().AddSingleCard(const_cast<CardData*>(&card));
    };
    Reward::links.removeSingleCard = [](const CardData& card) { CollectionRules::Current().RemoveSingleCard(&card); };
    Reward::links.unpackCard = [](const CardData& card) {
        CollectionRules::Current().Unpack(const_cast<CardData*>(&card));
    };
    // The catalogue's objects are read-only data; the queues only hold them.
    Reward::links.enqueueCardPack = [](const CardPackData& pack) {
        PostUnpackFlowHandler::EnqueueCardPack(const_cast<CardPackData&>(pack));
    };
    Reward::links.enqueueSingleCard = [](const CardData& card) {
        SingleCardUnpackState::EnqueueCardData(const_cast<CardData&>(card));
    };
}

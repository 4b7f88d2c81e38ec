/*
 * Turns one pack opening into a result by running the operations of the pack's variant over a
 * shared data block. A pack forwards to its variant; the short form gathers the owned cards, the
 * counter and the hit decision, then calls the longer form, where the operations run. That call is
 * virtual, so a shop pack can replace the counter and the hit decision on either route. The order
 * of operations matters, because later ones see what earlier ones added.
 */
#include "collection/packs/card_pack_variant.h"

#include "collection/packs/unpack_pipeline.h"
#include "collection/save/collection_rules.h"
#include "core/services/random/random.h"
#include "platform/log.h"

namespace Unpack_Game::Variants {

using namespace UnpackPipeline;

CardPackData::UnpackResult CardPackVariant::Unpack(CardPackData& pack) {
    CollectionRules rules = CollectionRules::Current();
    const std::set<const CardData*> collection = rules.GetAllCollection();
    // The hit check runs before the counter is read below, so for a pack of the current pool the
    // operations see the counter already moved on.
    const bool isHitPack = rules.CheckIfIsHitPack(pack);
    return Unpack(pack, collection, rules.Save().hitTimelineCounter, isHitPack, true);
}

CardPackData::UnpackResult CardPackVariant::Unpack(CardPackData& pack, const std::set<const CardData*>& collection,
                                                   int packCounter, bool isHitPack, bool debugActive) {
    CardPackData::UnpackResult result;
    // Operations dereference the pack's pool without a check of their own, so a pack without one
    // stops here with an empty result.
    if (!pack.packPool) {
        Log::Error("Pack {} belongs to no pack pool", pack.AssetName());
        return result;
    }
    UnpackPipelineData data{packCounter, isHitPack, &collection, &pack, &result, debugActive};
    for (const auto& operation : CreateOperations()) operation->Invoke(data);
    return result;
}

CardPackData::UnpackResult ShopPackVariant::Unpack(CardPackData& pack, const std::set<const CardData*>& collection, int,
                                                   bool, bool debugActive) {
    // The caller's counter and hit flag are ignored. A roll of 0.15 is a hit, while 0.2 is not.
    const float roll = Random::Value();
    return CardPackVariant::Unpack(pack, collection, ShopPackCounter, roll < ShopHitProb, debugActive);
}

namespace {

template <class... Operations>
std::vector<std::unique_ptr<IUnpackOperation>> Make() {
    // The fold below expands left to right, so the order of the template arguments is the order in
    // which the operations run.
    std::vector<std::unique_ptr<IUnpackOperation>> operations;
    (operations.push_back(std::make_unique<Operations>()), ...);
    return operations;
}

}  // namespace

std::vector<std::unique_ptr<IUnpackOperation>> ProgressionPackVariant::CreateOperations() const {
    return Make<AddHitOperation, MaybeAddExtraCardOperation, FillWithCommonsOperation>();
}

std::vector<std::unique_ptr<IUnpackOperation>> ShopPackVariant::CreateOperations() const {
    return Make<AddHitOperation, MaybeAddExtraCardOperation, FillWithCommonsOperation>();
}

std::vector<std::unique_ptr<IUnpackOperation>> SuperPackVariant::CreateOperations() const {
    return Make<AddHitOperation, AddSpecialOperation, AddGemCardOperation, AddNewCommonOperation,
                FillWithCommonsOperation>();
}

}  // namespace Unpack_Game::Variants

CardPackData::CardPackData() = default;
CardPackData::~CardPackData() = default;

bool CardPackData::IsDefaultPack() const {
    // A missing variant casts to null and gives false, and so does a shop pack, whose class is a
    // sibling.
    return dynamic_cast<const Unpack_Game::Variants::ProgressionPackVariant*>(variant.get()) != nullptr;
}

bool CardPackData::IsSuperPack() const {
    return dynamic_cast<const Unpack_Game::Variants::SuperPackVariant*>(variant.get()) != nullptr;
}

CardPackData::UnpackResult CardPackData::Unpack() {
    if (!variant) {
        Log::Error("Pack {} has no content recipe", AssetName());
        return {};
    }
    return variant->Unpack(*this);
}

CardPackData::UnpackResult CardPackData::Unpack(const std::set<const CardData*>& collection, int packCounter,
                                                bool isHitPack, bool debugActive) {
    if (!variant) {
        Log::Error("Pack {} has no content recipe", AssetName());
        return {};
    }
    return variant->Unpack(*this, collection, packCounter, isHitPack, debugActive);
}

#pragma once

#include <memory>
#include <set>
#include <vector>

#include "collection/catalogue/card_pack_data.h"
#include "engine/data/archive.h"

namespace Unpack_Game::UnpackPipeline {
class IUnpackOperation;
}

namespace Unpack_Game::Variants {

/// A pack's content recipe: a fixed list of pipeline operations run once, in order, per opening. Authored inside the
/// pack (its `variant`), without fields; keeps no state between openings.
class CardPackVariant : public Serializable {
public:
    /// The player's opening: the owned cards, the hit decision (which advances the hit timeline for a pack of the
    /// current pool), then the recipe with logging on.
    virtual CardPackData::UnpackResult Unpack(CardPackData& pack);
    /// The recipe alone, over the given inputs.
    virtual CardPackData::UnpackResult Unpack(CardPackData& pack, const std::set<const CardData*>& collection,
                                              int packCounter, bool isHitPack, bool debugActive);

    void Fields(Archive&) override {}

protected:
    virtual std::vector<std::unique_ptr<UnpackPipeline::IUnpackOperation>> CreateOperations() const = 0;
};

/// Hit, maybe an extra card, commons.
class ProgressionPackVariant final : public CardPackVariant {
protected:
    std::vector<std::unique_ptr<UnpackPipeline::IUnpackOperation>> CreateOperations() const override;
};

/// As a progression pack, but its hit comes from a roll of its own, drawn before anything else.
class ShopPackVariant final : public CardPackVariant {
public:
    static constexpr float ShopHitProb = 0.2f;
    /// The pack counter the operations see.
    static constexpr int ShopPackCounter = 999;

    using CardPackVariant::Unpack;
    CardPackData::UnpackResult Unpack(CardPackData& pack, const std::set<const CardData*>& collection, int packCounter,
                                      bool isHitPack, bool debugActive) override;

protected:
    std::vector<std::unique_ptr<UnpackPipeline::IUnpackOperation>> CreateOperations() const override;
};

/// Hit, a new special, a gem card, a new common, commons.
class SuperPackVariant final : public CardPackVariant {
protected:
    std::vector<std::unique_ptr<UnpackPipeline::IUnpackOperation>> CreateOperations() const override;
};

}  // namespace Unpack_Game::Variants

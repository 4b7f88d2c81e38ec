#pragma once

#include <set>

#include "collection/catalogue/card_pack_data.h"

class CardData;
class PackPool;

namespace Unpack_Game::UnpackPipeline {

/// What every operation of one opening sees. `Result` is shared: each operation appends to it, in recipe order.
struct UnpackPipelineData {
    int PackCounter = 0;
    bool IsHitPack = false;
    const std::set<const CardData*>* Collection = nullptr;
    CardPackData* Pack = nullptr;
    CardPackData::UnpackResult* Result = nullptr;
    bool DebugActive = false;

    ::PackPool& PackPool() const { return *Pack->packPool; }
    int CardsAmount() const { return Pack->cardsAmount; }
};

/// One step of a recipe. Operations keep no state; each draws from the pack's own pool.
class IUnpackOperation {
public:
    virtual ~IUnpackOperation() = default;
    virtual void Invoke(UnpackPipelineData& data) = 0;
};

/// A new hit on a hit pack; otherwise maybe a card the duplicate will upgrade, else rarely a new previous hit.
class AddHitOperation final : public IUnpackOperation {
public:
    static constexpr float PreviousHitNewProb = 0.1f;
    void Invoke(UnpackPipelineData& data) override;
};

/// At most one extra card; a guaranteed ticket the first time once the lucky spin is open, no ticket before.
class MaybeAddExtraCardOperation final : public IUnpackOperation {
public:
    void Invoke(UnpackPipelineData& data) override;
};

/// Tops the pack up with common cards to its item count.
class FillWithCommonsOperation final : public IUnpackOperation {
public:
    void Invoke(UnpackPipelineData& data) override;
};

class AddSpecialOperation final : public IUnpackOperation {
public:
    void Invoke(UnpackPipelineData& data) override;
};

/// A gem card, always, when the pack lists one.
class AddGemCardOperation final : public IUnpackOperation {
public:
    void Invoke(UnpackPipelineData& data) override;
};

class AddNewCommonOperation final : public IUnpackOperation {
public:
    void Invoke(UnpackPipelineData& data) override;
};

}  // namespace Unpack_Game::UnpackPipeline

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/saves/save_load_manager.h"
#include "core/states/game_state.h"
#include "support/authored_world.h"
#include "support/game_shaders.h"

class CollectionShelfState;
class PromoBox;
class PromoBoxState;

/// Stand-ins for the states a promo box hands its items to.
class FakeUnpackState final : public GameState {};
class FakeSingleCardState final : public GameState {};
class FakeBinderState final : public GameState {};

/// A set "First" with pool A, whose promo box "Box" holds packs P1 and P2, cards C1 and C2 and the promo card Promo,
/// and the gadget Lamp (a second gadget, Vase, is the set's too, and a second promo card, Promo2); a promo-box scene
/// built as the game builds it but without art: the box model with its clips and slots, the promo-box state, the
/// collection shelf with its places, and states standing in for the pack, single-card and album openings. Each
/// `Open` starts a fresh world over the same data folder, so a test can quit at any frame and start again.
class PromoBoxTest : public AuthoredWorldTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Wakes the save store (over what earlier worlds saved), lets `prepare` change the sections, builds the scene
    /// and runs its first frame.
    void Open(const std::function<void(SaveLoadManager&)>& prepare = {});
    /// The box claimed, as the shop's reward does, with the phase saved.
    static void Claim(SaveLoadManager& store);
    void RunSeconds(float seconds);
    /// A drag of the pointer from one fraction of the screen width to another at mid height, over `seconds`.
    void Drag(float fromX, float toX, float seconds, bool release = true);
    void Release();
    void Tap();

    template <class T>
    static T* Load(const std::string& path);
    static std::string GuidOf(const std::string& path);
    std::string StateName() const;

    GameShaders shaders;
    PromoBoxState* state = nullptr;
    PromoBox* box = nullptr;
    CollectionShelfState* shelf = nullptr;
};

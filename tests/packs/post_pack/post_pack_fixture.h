#pragma once

#include <glm/glm.hpp>
#include <string>

#include "core/states/game_state.h"
#include "packs/shop/shop_fixture.h"

class Button;
class GetNextPackUI;
class Label;
class PackRewardUI;

/// The states a pack's flow leads to, standing in for the pack opening, the album and the promo box.
class FlowOpeningState final : public GameState {};
class FlowAlbumState final : public GameState {};
class FlowBoxState final : public GameState {};

/// The shop's catalogue and scene, plus stand-ins for the states around a pack, the next-pack offer panel with its
/// three buttons and the gift overlay, on a 540 x 1170 screen that a finger presses.
class PostPackTest : public ShopTest {
protected:
    void TearDown() override;

    /// Opens as `ShopTest::Open` does, with the flow's screens and states built in, and links the stand-ins.
    void OpenFlow(const std::function<void(SaveLoadManager&)>& prepare = {});
    /// The same from a new install: no save files.
    void OpenFresh(const std::function<void(SaveLoadManager&)>& prepare = {});
    /// Presses and releases over a control, a frame each.
    void Tap(const Button& button);
    static void Give(SaveLoadManager& store, int money);
    static int Phase();

    GetNextPackUI* panel = nullptr;
    Button* buyNext = nullptr;
    Button* video = nullptr;
    Button* next = nullptr;
    Label* nextPrice = nullptr;
    PackRewardUI* reward = nullptr;
    Button* openGift = nullptr;
};

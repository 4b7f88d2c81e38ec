#pragma once

#include <string>
#include <vector>

#include "collection/catalogue/card_pack_data.h"
#include "collection/catalogue/pack_pool.h"
#include "collection/currencies/currency.h"
#include "collection/currencies/currency_manager.h"
#include "collection/views/pack_views.h"
#include "core/saves/save_load_manager.h"
#include "core/states/game_state.h"
#include "packs/promo_box/promo_box_graphic.h"
#include "packs/shop/shop_state.h"
#include "support/authored_world.h"

class Button;
class Label;
class NeonLightFlicker;
class ShopUI;
class ShopWindow;

/// A state to leave the shop for.
class AwayState final : public GameState {};

/// A small catalogue and a shop scene built as the game builds it, without art: set First with pools A and B
/// (progression packs at 50 and 60 Money, promo boxes BoxA and BoxB), set Second with pool C; three boxes of four
/// packs and three promo-box models on the shelf; the shop's doors, neon sign and Home overlay; and a state to
/// leave for. The popups the shop asks for are recorded by name, in order. There is no tab bar: the overlay stays
/// closed, which its buttons' logic does not mind.
class ShopTest : public AuthoredWorldTest {
protected:
    static constexpr int Capacity = 4;

    void SetUp() override;
    void TearDown() override;

    /// Wakes the save store, lets `prepare` change the sections, then builds the shop scene (and what `alsoBuild`
    /// adds to it) and runs its first frame.
    void Open(const std::function<void(SaveLoadManager&)>& prepare = {}, const std::function<void()>& alsoBuild = {});
    void RunSeconds(float seconds);
    void Leave();
    void ComeBack();

    static PackPool* Pool(const std::string& name);
    static CardPackData* Pack(const std::string& name);
    static PromoBoxData* Box(const std::string& name);
    std::vector<int> Shown() const;
    int Money() const;

    ShopState* shop = nullptr;
    std::vector<CardPackBox*> boxes;
    ShopWindow* window = nullptr;
    NeonLightFlicker* neon = nullptr;
    Label* letters = nullptr;
    ShopUI* ui = nullptr;
    Button* buy = nullptr;
    Button* play = nullptr;
    Object* buyGlow = nullptr;
    Object* playGlow = nullptr;
    Label* price = nullptr;
    std::vector<std::string> popups;
    /// Stands for the popups and the tab bar, recording what the shop asks of them.
    ShopLinks recording;
};

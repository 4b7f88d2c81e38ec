/*
 * Polls the pointer every frame and keeps at most one hint routine running while `_active` is set.
 * Entering the shop sets that flag; leaving it, buying a pack or completing the tutorial clears it
 * through `Stop`. `_isClicking` holds the hint back during a press, and `_handShown` records
 * whether this component put the shared hand on screen.
 */
#include "packs/shop/shop_tutorial.h"

#include <utility>

#include "core/saves/save_load_manager.h"
#include "core/saves/sections/player_save.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/event_system.h"
#include "packs/shop/shop_state.h"
#include "packs/shop/shop_ui.h"
#include "ui/tutorial/virtual_hand.h"

void ShopTutorial::Awake() {
    _shopUI = GetObject().Get<ShopUI>();
    PlayerSave::OnTutorialCompleted.Add(this, &ShopTutorial::Stop);
    ShopState::OnPackBought.Add(this, &ShopTutorial::Stop);
    if (ShopState* shop = ShopState::Instance()) {
        shop->OnEnter.Add(this, &ShopTutorial::OnShopEnter);
        shop->OnExit.Add(this, &ShopTutorial::Stop);
    }
}

void ShopTutorial::OnDestroy() {
    // These two events are static and outlive the component, so they are unsubscribed even when
    // the shop is already gone.
    PlayerSave::OnTutorialCompleted.RemoveAll(this);
    ShopState::OnPackBought.RemoveAll(this);
    if (ShopState* shop = ShopState::Instance()) {
        shop->OnEnter.RemoveAll(this);
        shop->OnExit.RemoveAll(this);
    }
    HideTutorial();
}

void ShopTutorial::OnShopEnter() {
    if (SaveLoadManager::Instance().playerSave.TutorialCompleted()) {
        HideTutorial();
        ::Destroy(*this);
        return;
    }
    _active = true;
    _isClicking = false;
}

void ShopTutorial::Stop() {
    _active = false;
    HideTutorial();
}

void ShopTutorial::HideTutorial() {
    if (_tutorialCo.IsRunning()) StopRoutine(_tutorialCo);
    _tutorialCo = {};
    // The hand is shared with the other guides: one that another guide is showing (the trophy road's, on the first
    // entry after a restart) stays.
    if (!std::exchange(_handShown, false)) return;
    if (VirtualHand* hand = VirtualHand::Instance()) hand->Hide();
}

void ShopTutorial::Update() {
    if (!_active) return;
    if (Input::PointerWentDown()) {
        _isClicking = true;
        HideTutorial();
    } else if (_isClicking && !Input::PointerHeld()) {
        _isClicking = false;
    }
    // On the frame of the release the flag has just been cleared, so the hint restarts at once.
    if (!_isClicking && !_tutorialCo.IsRunning()) _tutorialCo = StartRoutine(TutorialCo());
}

Routine ShopTutorial::TutorialCo() {
    co_await Wait::EndOfFrame();
    VirtualHand* hand = VirtualHand::Instance();
    // Ending here is not final: `Update` sees the routine stopped and starts another, so a hand
    // that appears later is still picked up.
    if (!hand || !_shopUI) co_return;
    hand->Show();
    // Set only once the hand is shown, so a routine stopped during the first wait does not hide
    // another guide's hand.
    _handShown = true;
    while (true) {
        const Button* target = _shopUI->CanBuy() ? _shopUI->BuyButton() : _shopUI->PlayButton();
        if (target) hand->Teleport(EventSystem::ScreenCentre(target->GetObject()));
        co_await hand->Tap();
    }
}

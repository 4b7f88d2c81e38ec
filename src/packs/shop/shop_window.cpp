/*
 * Swings the shop cabinet's doors with rotation tweens started by the shop state's init and exit
 * events. `_open` records the last direction asked for, not whether the swing has ended, so a
 * repeated `Open` or `Close` leaves the running tweens alone.
 */
#include "packs/shop/shop_window.h"

#include <glm/gtc/quaternion.hpp>

#include "core/states/game_state_manager.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "packs/shop/shop_state.h"

void ShopWindow::OnEnable() {
    if (ShopState* shop = ShopState::Instance()) {
        shop->OnInit.Add(this, &ShopWindow::OnShopInit);
        shop->OnExit.Add(this, &ShopWindow::Close);
    }
}

void ShopWindow::OnDisable() {
    if (ShopState* shop = ShopState::Instance()) {
        shop->OnInit.Remove(this, &ShopWindow::OnShopInit);
        shop->OnExit.Remove(this, &ShopWindow::Close);
    }
}

void ShopWindow::OnShopInit() { Open(GameStateManager::LastState() ? openDelay : 0); }

void ShopWindow::Open(float delay) {
    if (_open) return;
    _open = true;
    Tweens::Kill(*leftGlass);
    Tweens::Kill(*rightGlass);
    // The doors turn in opposite directions, so they part in the middle.
    Rotate(*leftGlass, 120, openDuration, openEase, delay);
    Rotate(*rightGlass, -120, openDuration, openEase, delay);
}

void ShopWindow::Close() {
    if (!_open) return;
    _open = false;
    Tweens::Kill(*leftGlass);
    Tweens::Kill(*rightGlass);
    // Angles are absolute local rotations: a door caught at 60 degrees still ends at 0, its closed
    // pose.
    Rotate(*leftGlass, 0, closeDuration, closeEase, closeDelay);
    Rotate(*rightGlass, 0, closeDuration, closeEase, closeDelay);
}

Tween ShopWindow::Rotate(Object& glass, float angle, float duration, ::Ease ease, float delay) {
    const glm::quat turn = glm::angleAxis(glm::radians(angle), glm::vec3(0, 1, 0));
    return Tweens::LocalRotate(glass.transform, turn, duration).Ease(ease).Delay(delay);
}

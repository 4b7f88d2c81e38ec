/*
 * Builds the shop's scene from a camera, a light, the managers and the room, and links the shop to
 * the state manager. The links are set before the manager is created, so they are in place
 * whenever it starts.
 */
#include "app/shop_scene.h"

#include "core/camera/camera_manager.h"
#include "core/states/game_state_manager.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "packs/shop/home_shop_view.h"
#include "packs/shop/shop_state.h"
#include "ui/kit/theme.h"

void LinkHomeShop() {
    GameStateManager::links.shopState = &typeid(ShopState);
    GameStateManager::links.hasMoneyToBuyPacks = [] {
        ShopState* shop = ShopState::Instance();
        // With no shop alive the answer is yes, so a missing shop never counts as being out of
        // money.
        return !shop || shop->HasMoneyToBuyPacks();
    };
}

void BuildShopScene(Scene& scene) {
    LinkHomeShop();
    Object& camera = scene.CreateObject("Main Camera");
    auto& lens = camera.Add<Camera>();
    lens.clearColor = Kit::Theme::Backdrop;
    Object& light = scene.CreateObject("Light");
    light.transform.SetEulerAngles({38, 24, 0});
    auto& sun = light.Add<DirectionalLight>();
    sun.shadowDistance = 140;
    sun.intensity = 0.8f;

    Object& managers = scene.CreateObject("State Managers");
    // The manager keeps a pointer to the lens, which is why the camera is built first.
    managers.Add<CameraManager>().mainCamera = &lens;
    managers.Add<GameStateManager>();
    BuildHomeShop(scene);
}

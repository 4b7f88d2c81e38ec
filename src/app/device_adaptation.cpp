/*
 * Puts the device components on one object of the scene, marks two existing panels as safe-area
 * contents, and subscribes the rendering optimizer to tab selection and to the shop's disposal.
 * Both panels must already be in the scene, or the build stops with an exception.
 */
#include "app/device_adaptation.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string_view>

#include "core/services/device/dynamic_resolution_manager.h"
#include "core/services/device/fps_manager.h"
#include "core/services/device/rendering_optimizer.h"
#include "core/services/device/safe_area_contents_ui.h"
#include "core/services/device/safe_area_manager.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "packs/shop/shop_state.h"
#include "ui/tab_bar/tab_bar.h"

namespace {

/// Below this the cards' printed names and numbers, drawn in the 3D world, blur past reading.
constexpr float ReadableRenderScale = 0.8f;

void KeepInSafeArea(Scene& scene, std::string_view path) {
    Object* panel = scene.Find(path);
    if (!panel) throw std::logic_error(fmt::format("No {} to keep inside the safe area", path));
    panel->Add<SafeAreaContentsUI>();
}

}  // namespace

void BuildDeviceAdaptation(Scene& scene, ShopState& shop) {
    Object& device = scene.CreateObject("Device Adaptation");
    device.Add<SafeAreaManager>();
    KeepInSafeArea(scene, "Canvas/TopBar");
    KeepInSafeArea(scene, "Canvas/TabBarLayer");

    device.Add<FPSManager>();
    device.Add<DynamicResolutionManager>().minRenderScale = ReadableRenderScale;

    auto& optimizer = device.Add<RenderingOptimizer>();
    // Tells the optimizer whether the chosen tab is Home: Home passes true, another tab false. The
    // lambda holds the optimizer by reference, so it must not run once that component is gone.
    TabBarTool::TabBar::OnTabSelected.Add(
        &optimizer, [&optimizer](TabBarTool::Tab tab) { optimizer.TabSelected(tab == TabBarTool::Tab::Home); });
    shop.OnDispose.Add(&optimizer, &RenderingOptimizer::ShopDisposed);
}

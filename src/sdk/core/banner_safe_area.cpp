/*
 * Cuts the banner's strip out of the screen's safe area and expresses the rest as layout anchors.
 * The area is recomputed every frame, but the layout is touched only when it differs from the last
 * one.
 */
#include "sdk/core/banner_safe_area.h"

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "sdk/ads/ads_facade.h"
#include "sdk/core/kivo_plumo.h"

namespace KivoGames::KivoPlumo {

glm::vec4 BannerSafeAreaHelper::GetBannerAdjustedSafeArea() {
    glm::vec4 safe = Screen::SafeArea();
    const KivoBridge* bridge = KivoPlumo::Bridge();
    const Kivo::Sdk::Ads::IAdverts* ads = KivoPlumo::Ads();
    if (!bridge || !bridge->IsInitialized() || !ads || !ads->Banner) return safe;
    const Kivo::Sdk::Ads::AdRect banner = ads->Banner->GetAdRect();
    if (banner.IsEmpty()) return safe;
    if (ads->Banner->Style().Position == Kivo::Sdk::Ads::BannerPosition::Top) {
        // The banner's lower edge becomes the area's top: with y 100 and a banner at 1750, the
        // height is 1650.
        safe.w = static_cast<float>(banner.y) - safe.y;
    } else {
        const float top = static_cast<float>(banner.y + banner.height);
        const float lift = top - safe.y;
        // Raises the bottom and keeps the top edge: y 100, height 1800 and a banner ending at 150
        // give y 150, height 1750. A banner wholly below the safe area changes nothing.
        if (lift > 0) {
            safe.y = top;
            safe.w -= lift;
        }
    }
    return safe;
}

void BannerSafeAreaHelper::SetSafeAreaRectTransform(Object& rect) {
    _safeAreaTransform = &rect;
    // Matches no real area, so the next update lays out the new rectangle even if the banner has
    // not moved.
    _lastBannerAdjustedSafeArea = glm::vec4(-1);
}

void BannerSafeAreaHelper::Update() {
    const glm::vec4 area = GetBannerAdjustedSafeArea();
    if (area == _lastBannerAdjustedSafeArea) return;
    _lastBannerAdjustedSafeArea = area;
    Apply(area);
}

void BannerSafeAreaHelper::Apply(glm::vec4 area) {
    Object& rect = _safeAreaTransform ? *_safeAreaTransform : GetObject();
    const glm::vec2 screen(Screen::Width(), Screen::Height());
    // Guards the divisions below, which turn pixels into fractions of the screen.
    if (screen.x <= 0 || screen.y <= 0) return;
    RectLayout& layout = rect.transform.MakeRect();
    layout.anchorMin = glm::vec2(area.x, area.y) / screen;
    layout.anchorMax = glm::vec2(area.x + area.z, area.y + area.w) / screen;
}

}  // namespace KivoGames::KivoPlumo

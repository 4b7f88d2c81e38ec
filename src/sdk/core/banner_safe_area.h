#pragma once

#include <glm/glm.hpp>

/// The screen's safe area less the banner's strip, so a screen that the banner shows over keeps its content clear
/// of it. Pixels, origin bottom-left; the plain safe area while no banner is up.
namespace KivoGames::KivoPlumo {

struct BannerSafeAreaHelper {
    /// x, y, width, height.
    static glm::vec4 GetBannerAdjustedSafeArea();
};

}  // namespace KivoGames::KivoPlumo

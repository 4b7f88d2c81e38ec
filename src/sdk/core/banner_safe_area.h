#pragma once

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class Object;

/// The screen's safe area less the banner's strip, so a screen that the banner shows over keeps its content clear
/// of it. Pixels, origin bottom-left; the plain safe area while no banner is up.
///
/// As a component it keeps one rectangle (its own object's unless another is set) anchored to that area, following
/// the banner as it shows, hides or goes; the area is read once a frame, since the banner comes and goes without an
/// event the screen hears.
namespace KivoGames::KivoPlumo {

class BannerSafeAreaHelper : public Component {
public:
    /// x, y, width, height.
    static glm::vec4 GetBannerAdjustedSafeArea();

    void SetSafeAreaRectTransform(Object& rect);

protected:
    void Update() override;

private:
    void Apply(glm::vec4 area);

    Ref<Object> _safeAreaTransform;
    glm::vec4 _lastBannerAdjustedSafeArea{-1};
};

}  // namespace KivoGames::KivoPlumo

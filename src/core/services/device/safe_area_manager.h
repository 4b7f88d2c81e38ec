#pragma once

#include <glm/vec4.hpp>

#include "engine/events/event.h"
#include "engine/scene/component.h"

/// Watches the screen's safe area (the part no notch or rounded corner covers) and raises `OnSafeAreaChanged` with
/// the new rectangle (x, y, width, height in pixels, origin bottom left) whenever it differs in any way from the last
/// one seen. It checks after each frame's logic; the last one seen starts all zero, so the first frame always raises.
class SafeAreaManager : public Component {
public:
    static inline Event<glm::vec4> OnSafeAreaChanged;

protected:
    void LateUpdate() override;

private:
    glm::vec4 _lastSafeArea{0.f};
};

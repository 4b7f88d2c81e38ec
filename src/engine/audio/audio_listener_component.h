#pragma once

#include "engine/scene/component.h"

/// Hears the game from its object: each frame, after every `LateUpdate` that runs before it, it puts the device's
/// listener at its object's position and rotation (so it usually sits on the main camera). With several, the last
/// to update wins; without a device it does nothing.
class AudioListener : public Component {
public:
    static constexpr int ExecutionOrder = 1000;

protected:
    void OnEnable() override { Place(); }
    void LateUpdate() override { Place(); }

private:
    void Place();
};

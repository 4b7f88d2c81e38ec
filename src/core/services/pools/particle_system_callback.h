#pragma once

#include <functional>

#include "engine/scene/component.h"

/// Raises `onStop` when the particle effect on its own object stops (its particles have died out).
class ParticleSystemCallback : public Component {
public:
    std::function<void()> onStop;

protected:
    void Awake() override;

private:
    void Stopped();
};

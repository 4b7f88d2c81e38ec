#pragma once

#include "engine/scene/component.h"

/// Turns its object, every frame, to face along the ray from the main camera through the pointer.
class LookAtMouse : public Component {
protected:
    void Update() override;
};

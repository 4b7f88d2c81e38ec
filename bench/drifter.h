#pragma once

#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"

/// Moves its object a little every frame, as most of the game's components do.
class Drifter : public Component {
    void Update() override {
        Transform& transform = GetTransform();
        transform.SetLocalPosition(transform.LocalPosition() + glm::vec3(0.5f, 0.25f, 0.f) * Time::DeltaTime());
    }
};

#pragma once

#include <glm/vec4.hpp>

#include "engine/scene/component.h"

/// Fits its UI rectangle to the screen's safe area: on every change its anchors become the safe area as fractions
/// of the screen, and its offsets stay as authored. It wakes before default components, so it listens before the
/// first change is raised.
class SafeAreaContentsUI : public Component {
public:
    static constexpr int ExecutionOrder = -1;

    /// Sets the anchors for a safe area in pixels (x, y, width, height).
    void Apply(glm::vec4 safeArea);

protected:
    void Awake() override;
    void OnDestroy() override;
};

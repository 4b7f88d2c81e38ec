#pragma once

#include "engine/scene/component.h"

class Camera;

/// Keeps its camera's horizontal field of view fixed on any aspect ratio: each frame, after the logic, the camera's
/// vertical field of view eases towards the one that shows `horizontalfov` degrees across the screen, clamped to
/// [minVerticalFov, maxVerticalFov], closing the gap by the fraction min(1, scaled delta x 10).
class HorizontalFOV : public Component {
public:
    bool editorPreview = false;
    float horizontalfov = 30;
    float minVerticalFov = 0;
    float maxVerticalFov = 180;

    /// Takes the framing of another one.
    void SetFov(const HorizontalFOV& other);
    void SetFov(float horizontalFov, float minVerticalFov, float maxVerticalFov);
    /// Reads the three values out; changes nothing.
    void SetParameters(float& horizontalFov, float& minVerticalFov, float& maxVerticalFov) const;

    /// The vertical field of view wanted at an aspect (width / height).
    float WantedVerticalFov(float aspect) const;

    /// Frames `lens` at any aspect ratio as its authored `verticalFov` frames the reference canvas, the way the screen
    /// canvas is fitted: a screen narrower than the reference widens the view so that nothing at the sides is cut,
    /// and a wider one keeps the authored height. The lens takes the framing for the screen at once.
    static HorizontalFOV& KeepReferenceFraming(Camera& lens, float verticalFov);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    Camera* _cam = nullptr;
};

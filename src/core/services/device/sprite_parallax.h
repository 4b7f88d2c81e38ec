#pragma once

#include <vector>

#include "engine/animation/curve.h"
#include "engine/scene/component.h"

class Transform;

/// One layer of a parallax stack: a flat sprite drawn at a sorting order, shown or hidden. The sprite renderer on
/// each child of a stack provides it.
class ISpriteLayer {
public:
    virtual ~ISpriteLayer() = default;
    virtual void SetSortingOrder(int order) = 0;
    virtual void SetVisible(bool visible) = 0;
};

/// Spreads its children in depth as a stack of sprite layers, `offset` apart, the first child on top and nearest the
/// viewer, and hides them all while the stack is seen from behind. Layers are taken, with the main camera, when it
/// wakes; `OnOffsetChanged` takes them then if that has not happened yet.
class SpriteParallax : public Component {
public:
    float offset = 0.1f;
    /// Authored with the stack; the depths follow `offset` alone.
    Curve offsetRotationCurve{{{0, 0, 2, 2}, {1, 1, 0, 0}}};
    /// How squarely the stack faces away from the camera (positive while seen from the front); kept for inspection.
    float DOT = 0;

    void OnOffsetChanged();

protected:
    void Awake() override;
    void Update() override;

private:
    struct Layer {
        Transform* transform;
        ISpriteLayer* sprite;
    };

    void TakeLayers();
    void UpdateLayers();

    std::vector<Layer> _spriteRenderers;
    Transform* _cam = nullptr;
};

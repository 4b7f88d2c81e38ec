#pragma once

#include <cstdint>

#include "engine/scene/component.h"

class Camera;

/// Spares the 3D world while a full-screen tab covers it: with any tab but the home tab selected the main camera
/// draws only the UI layer; back on the home tab, or once the home shop state is disposed (the game left the home
/// screen), it draws every layer. The tab bar and the home state live on higher floors, so the scene that holds
/// both wires their events to `TabSelected` and `ShopDisposed`. It takes the main camera when it starts, since cameras
/// join the scene only as they are switched on, after every component of the scene has woken.
class RenderingOptimizer : public Component {
public:
    int uiLayer = 5;

    void TabSelected(bool homeTab);
    void ShopDisposed();

protected:
    void Start() override;

private:
    void SetMask(uint32_t mask);

    Camera* _camera = nullptr;
};

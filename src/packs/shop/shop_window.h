#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"

class Object;

/// The shop cabinet's two glass doors: they swing open when the shop starts (at once on the first state after
/// start-up, after `openDelay` otherwise) and close a while after it is left. Each swing kills the other one's tweens
/// first, so a quick return never leaves a door half-way. Listens to `ShopState::Instance` while enabled; the shop
/// must wake first.
class ShopWindow : public Component {
public:
    float openDuration = 1;
    float openDelay = 1.5f;
    ::Ease openEase = ::Ease::InOutSine;
    float closeDuration = 1.3f;
    float closeDelay = 3;
    ::Ease closeEase = ::Ease::InOutSine;
    /// The doors' hinges: each glass turns about its world up axis.
    Ref<Object> rightGlass;
    Ref<Object> leftGlass;

    bool IsOpen() const { return _open; }
    void Open(float delay);
    void Close();
    static Tween Rotate(Object& glass, float angle, float duration, ::Ease ease, float delay);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnShopInit();

    bool _open = false;
};

#pragma once

#include <glm/glm.hpp>

#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"

class Image;
class Object;

/// The tutorials' pointing hand, on a screen overlay: it taps and drags to show the player what to do, with a ring
/// that pops under the fingertip while it presses. Positions are screen pixels. Each step cuts the one before it
/// short; the routines are waited on inside a tutorial's own routine and nothing else reports their end. Hidden
/// from creation until a tutorial shows it. The last one created is `Instance`.
class VirtualHand : public Component {
public:
    float tapDuration = 0.1f;
    Ref<Object> hand;
    Ref<Object> tap;

    ~VirtualHand() override;
    static VirtualHand* Instance() { return _instance; }

    void Show();
    void Hide();
    void Teleport(glm::vec2 position);
    Routine Tap();
    Routine Press();
    Routine Release();
    Routine Move(glm::vec2 position, float time);
    Routine DragFromTo(glm::vec2 start, glm::vec2 end, float time);
    /// From `start`, `amount` pixels along `angle` degrees (0 is right, 90 up).
    Routine Drag(glm::vec2 start, float angle, float amount, float time);
    /// Shows the hand at a point and taps there until hidden or sent elsewhere.
    void TapAtPosition(glm::vec2 position);
    /// Ends when the current step's sequence has completed or died.
    Routine WaitSequence();

    bool Tapping() const { return _currentCo.IsRunning(); }

protected:
    void Awake() override;
    void OnDestroy() override { Hide(); }

private:
    Routine TapForever();

    static inline VirtualHand* _instance = nullptr;

    Ref<Image> _handImage, _tapImage;
    RoutineHandle _currentCo;
    Sequence _sequence;
};

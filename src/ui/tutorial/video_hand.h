#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class Object;

/// A capture aid for recording videos of the game: a hand cursor that follows the real pointer, pressing while the
/// pointer is held. Exactly one of its two pictures shows. It runs after the frame's other work, so it sits where
/// the pointer ended up.
class VideoHand : public Component {
public:
    static constexpr int ExecutionOrder = 20'000;

    /// Kept for the recording tools; it changes nothing at run time.
    float scale = 1;
    Ref<Object> hand;
    Ref<Object> handNormal;
    Ref<Object> handClick;

    ~VideoHand() override;

    static void SetActive(bool active);
    void OnScaleChanged() {}

protected:
    void Awake() override { _instance = this; }
    void LateUpdate() override;

private:
    static inline VideoHand* _instance = nullptr;
};

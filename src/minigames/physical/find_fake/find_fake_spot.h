#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"

class Image;
class Sprite;
class SpriteRenderer;

namespace FindFake {

/// The flaw of a fake copy: a small picture lying somewhere on its face, and the gauge the magnifier fills while
/// it is held over the flaw. Only the fake's flaw is shown. Filling starts once per visit and resumes from where a
/// drain left it; leaving drains it at the same rate. A full gauge finds the fake (`FindFakeGameState::FakeFound`)
/// and then raises `OnSpotFilled`. Its tween dies with it.
class FindFakeSpot : public Component {
public:
    /// Seconds left to fill, and the fill when it starts.
    static inline Event<float, float> OnSpotStartFill;
    static inline Event<> OnSpotStopFilling;
    static inline Event<> OnSpotFilled;

    /// The gauge, a radially filled image.
    Ref<Image> radialFill;
    /// Seconds to fill an empty gauge.
    float fillTime = 1.2f;
    std::vector<const Sprite*> spotsSprites;

    /// Places the flaw on a fake, at random within `spotRect` of the card's middle, turned a little; hides it on a
    /// genuine copy. The gauge starts empty.
    void Setup(bool isFake, glm::vec2 spotRect);
    void StartSpotCheck();
    void EndSpotCheck();

    float FillAmount() const;
    bool Filling() const { return _found; }

protected:
    void Awake() override;
    void OnDestroy() override { _tween.Kill(); }

private:
    void SetFill(float amount);
    void Filled();

    SpriteRenderer* _spotSp = nullptr;
    Tween _tween;
    bool _found = false;
};

}  // namespace FindFake

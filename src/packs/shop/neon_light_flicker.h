#pragma once

#include <glm/glm.hpp>

#include "core/services/random/range.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"

class Graphic;
class MeshRenderer;

/// The shop's neon sign: while the shop is the current state it flickers, a first series as the shop is entered and
/// then a short series every few seconds, each flick dimming the letters and their glow and lighting them again.
/// Leaving the shop for another state restores the authored colours and stops it. Listens to
/// `ShopState::Instance` (which must wake first) from creation to destruction.
class NeonLightFlicker : public Component {
public:
    RangeInt firstFlickRange{2, 2};
    RangeInt multipleFlickRange{1, 3};
    RangeFloat multipleFlickDelay{1, 10};
    RangeFloat flickerDurationRange{0.05f, 0.15f};
    /// Dark time of a flick, as a fraction of its length.
    RangeFloat flickerWaitRange{0.15f, 0.25f};
    RangeFloat colorRange{0.5f, 1};
    RangeFloat glowSpriteRange{0, 0.1f};
    RangeFloat glowMatRange{0, 0.1f};

    /// The letters, the halo behind them (its material's "_BaseColor" alpha) and the soft glow image.
    Ref<Graphic> textRenderer;
    Ref<MeshRenderer> glowRenderer;
    Ref<Graphic> glowSprite;

    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity);
    void Reset();

private:
    void Awake() override;
    void OnDestroy() override;
    void OnShopEnter();
    void OnShopExit();
    Routine Flicker();
    Routine Series(int flicks);
    Routine Flick(float duration);

    RoutineHandle _routine;
    Tween _sequence;
    float _glowAlpha = 1;
    glm::vec4 _glowColor{1};
    glm::vec4 _haloColor{1};
    float _intensity = 1;
};

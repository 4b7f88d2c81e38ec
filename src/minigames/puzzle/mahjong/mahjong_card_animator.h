#pragma once

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"
#include "engine/tweens/tween.h"

class Object;
class ParticleEmitter;

namespace MahjongGame {

/// Moves one mahjong card: a picked card punches, rises and wobbles; a dropped one settles back; a matched one flies
/// to its match point, bursts there, pays its prize step from where it burst and is destroyed a second later. The
/// burst is detached so it outlives the card and removes itself when it stops. Its animations die with it.
class MahjongCardAnimator : public Component {
public:
    float selectAnimTime = 0.2f;
    float swirlAnimTime = 0.2f;
    float swirlAmplitude = 3;
    float moveTime = 0.5f;
    float riseHeight = 0.8f;
    Ref<ParticleEmitter> particles;
    Ref<Object> shadowObject;
    /// What hides when the card bursts: the card's face.
    Ref<Object> graphic;

    bool Animating() const { return _animating; }

    void SelectAnimation(bool selected);
    void CombineInPos(glm::vec3 finalPos);
    void KillTweens();

protected:
    void Start() override { _startY = GetTransform().Position().y; }
    void OnDestroy() override { KillTweens(); }

private:
    void Burst();

    float _startY = 0;
    bool _animating = false;
    Sequence _sequence;
    Tween _swirlTween;
};

}  // namespace MahjongGame

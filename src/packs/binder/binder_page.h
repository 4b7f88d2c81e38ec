#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"

class AnimatorComponent;
class BinderCard;
class CardData;
class Object;
class PageCompletedGlowPropSetter;

/// One binder page of nine sleeves. It flips over its hinge while its segments bend ("Next Page", "Previous Page",
/// resting in "Idle"), and glows when it has just been completed. A flip killed half-way (the page going back to
/// the pool) calls none of its remaining callbacks.
class BinderPage : public Component {
public:
    float durationNext = 0.65f;
    float durationPrevious = 0.4f;
    float rotDurationPercentage = 0.1f;
    float maxY = 0.93f;
    std::array<Ref<BinderCard>, 9> cards;
    Ref<Object> pageCompletedVfx;
    Ref<PageCompletedGlowPropSetter> pageCompletedGlow;

    void SetCard(int index, int pageIndex, CardData& cardData, bool show, bool missingCardInfoEnabled);
    BinderCard& GetCard(int index) const;
    void HideCard(int index);

    void DoNextPageAnim(float yEnd, std::function<void()> step1Callback, std::function<void()> endCallback);
    void DoPreviousPageAnim(float yEnd, std::function<void()> step1Callback, std::function<void()> step2Callback);
    void PageCompletedAnimation(std::function<void()> onCompleted);

    /// Lies turned over (180 degrees about its hinge) or flat at rest.
    void SetTurned(bool turned);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { _tween.Kill(); }

private:
    void DoPageFlipAnim(std::string_view animName, float yEnd, glm::vec3 endRot, float duration,
                        std::function<void()> cb1, std::function<void()> cb2, std::function<void()> callback);

    Sequence _tween;
    Tween _glow;
    Ref<AnimatorComponent> _animator;
    float _angle = 0;  // about the hinge, in degrees: 0 flat on the right, 180 turned over
};

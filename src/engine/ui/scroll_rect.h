#pragma once

#include <glm/glm.hpp>

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/pointer.h"

class Object;

/// Lets the player drag `content` inside `viewport` (the scroll view itself when empty, which should carry a
/// `RectMask`), with inertia after a flick and, when elastic, a rubber band past the ends that springs back.
class ScrollRect : public Component, public DragHandler {
public:
    enum class Movement { Unrestricted, Elastic, Clamped };

    Ref<Object> content;
    Ref<Object> viewport;
    bool horizontal = false;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    Event<glm::vec2> OnValueChanged;

    glm::vec2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = glm::vec2(0); }
    /// 0 at the left or bottom end, 1 at the right or top.
    glm::vec2 NormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);
    bool IsDragging() const { return _dragging; }

private:
    void OnBeginDrag(const PointerData& pointer) override;
    void OnDrag(const PointerData& pointer) override;
    void OnEndDrag(const PointerData& pointer) override;
    void LateUpdate() override;

    Object& View() const;
    glm::vec2 LocalPointer(glm::vec2 screen) const;
    /// How far the content must move so it covers the viewport again (zero when it does).
    glm::vec2 Offset(glm::vec2 shift) const;
    void SetContentPosition(glm::vec2 position);
    glm::vec2 ContentPosition() const;

    bool _dragging = false;
    glm::vec2 _pointerStart{0}, _contentStart{0}, _velocity{0}, _previous{0}, _springVelocity{0};
};

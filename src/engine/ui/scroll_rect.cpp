/*
 * Moves a content rectangle behind a view by dragging, by inertia and by a spring at the edges. A
 * drag places the content from where pointer and content stood at its start; after the release the
 * late update carries on with the speed measured during the drag. Both ask the same edge
 * calculation how far the content is out of bounds, and both move it through one setter, which
 * holds locked axes still and reports real changes.
 */
#include "engine/ui/scroll_rect.h"

#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace {

// Past the end, the content moves less and less the farther it is pulled.
float RubberDelta(float overStretching, float viewSize) {
    // Keeps the sign of the pull and stays below the view's size: in a view of 1000, a pull of 100
    // shows as about 52 and one of 1000 as about 355.
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.f : 1.f);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    // Approximates e to the power of -x, the decay of a critically damped spring, and stays stable
    // for long frames.
    const float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Passing the target in one step would make the content swing back, so it stops there.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = 0;
    }
    return output;
}

}  // namespace

Object& ScrollRect::View() const { return viewport ? *viewport : GetObject(); }

glm::vec2 ScrollRect::LocalPointer(glm::vec2 screen) const { return View().transform.PlaneToLocal(screen); }

glm::vec2 ScrollRect::ContentPosition() const { return content->transform.Layout().anchoredPosition; }

void ScrollRect::SetContentPosition(glm::vec2 position) {
    glm::vec2& current = content->transform.Layout().anchoredPosition;
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position == current) return;
    // Stored before the event is raised, so that listeners get and see the new position.
    current = position;
    OnValueChanged.Raise(NormalizedPosition());
}

glm::vec2 ScrollRect::Offset(glm::vec2 shift) const {
    if (movement == Movement::Unrestricted || !content) return glm::vec2(0);
    const Rect view = View().transform.LocalRect();
    const auto corners = content->transform.WorldCorners();
    const Transform& viewTransform = View().transform;
    // Returns the correction that would bring the content back after a move by `shift`, which need
    // not have happened yet. With a view from 0 to 100 across and content from 20 to 220, the
    // result is -20.
    glm::vec2 min = viewTransform.PlaneToLocal(glm::vec2(corners[0])) + shift;
    glm::vec2 max = viewTransform.PlaneToLocal(glm::vec2(corners[2])) + shift;
    glm::vec2 offset{0};
    for (int axis = 0; axis < 2; ++axis) {
        if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) continue;
        const float viewMin = view.min[axis], viewMax = view.Max()[axis];
        if (max[axis] - min[axis] <= viewMax - viewMin) {
            // Shorter than the view: keep it at the start (left, or top).
            offset[axis] = axis == 0 ? viewMin - min[axis] : viewMax - max[axis];
        } else if (min[axis] > viewMin) {
            offset[axis] = viewMin - min[axis];
        } else if (max[axis] < viewMax) {
            offset[axis] = viewMax - max[axis];
        }
    }
    return offset;
}

void ScrollRect::OnBeginDrag(const PointerData& pointer) {
    if (!content) return;
    _dragging = true;
    _velocity = glm::vec2(0);
    _pointerStart = LocalPointer(pointer.position);
    _contentStart = ContentPosition();
}

void ScrollRect::OnDrag(const PointerData& pointer) {
    if (!_dragging || !content) return;
    // Measured from the start of the drag rather than added up frame by frame, so resistance at an
    // edge does not build up an error between pointer and content.
    glm::vec2 position = _contentStart + LocalPointer(pointer.position) - _pointerStart;
    const glm::vec2 offset = Offset(position - ContentPosition());
    position += offset;
    if (movement == Movement::Elastic) {
        const glm::vec2 viewSize = View().transform.Size();
        // The full correction has put the content at the edge; this lets it back out by the damped
        // amount, on the side it was pulled to.
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], viewSize[axis]);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(const PointerData&) { _dragging = false; }

void ScrollRect::LateUpdate() {
    if (!content || !content->transform.IsRect()) return;
    const float dt = Time::UnscaledDeltaTime();
    // The drag speed below is divided by this time.
    if (dt <= 0) return;
    const glm::vec2 offset = Offset(glm::vec2(0));
    glm::vec2 position = ContentPosition();
    if (!_dragging && (offset != glm::vec2(0) || _velocity != glm::vec2(0))) {
        for (int axis = 0; axis < 2; ++axis) {
            if (movement == Movement::Elastic && offset[axis] != 0) {
                // The spring takes over from inertia while the content is out of bounds, and the
                // throw's speed is dropped so that it does not resume afterwards.
                position[axis] =
                    SmoothDamp(position[axis], position[axis] + offset[axis], _springVelocity[axis], elasticity, dt);
                if (std::abs(_springVelocity[axis]) < 1) _springVelocity[axis] = 0;
                _velocity[axis] = 0;
            } else if (inertia) {
                // The rate is the part of the speed left after one second, whatever the frame
                // rate: 0.25 leaves half after half a second.
                _velocity[axis] *= std::pow(decelerationRate, dt);
                if (std::abs(_velocity[axis]) < 1) _velocity[axis] = 0;
                position[axis] += _velocity[axis] * dt;
            } else {
                _velocity[axis] = 0;
            }
        }
        if (movement == Movement::Clamped) position += Offset(position - ContentPosition());
        SetContentPosition(position);
    }
    if (_dragging && inertia) {
        const glm::vec2 moved = (ContentPosition() - _previous) / dt;
        // Smooths the speed a release will start with: a frame of 0.02 seconds counts for a fifth,
        // and one of 0.1 or longer replaces the old value.
        _velocity = glm::mix(_velocity, moved, std::min(1.f, dt * 10));
    }
    _previous = ContentPosition();
}

glm::vec2 ScrollRect::NormalizedPosition() const {
    if (!content) return glm::vec2(0);
    const Rect view = View().transform.LocalRect();
    const auto corners = content->transform.WorldCorners();
    const glm::vec2 min = View().transform.PlaneToLocal(glm::vec2(corners[0]));
    const glm::vec2 size = View().transform.PlaneToLocal(glm::vec2(corners[2])) - min;
    glm::vec2 normalized{0};
    for (int axis = 0; axis < 2; ++axis) {
        const float slack = size[axis] - view.size[axis];
        // 0 shows the left or bottom end and 1 the other: content 300 long that starts 50 before a
        // view of 100 gives 50 / 200 = 0.25. Content that fits gives 0.
        normalized[axis] = slack > 0 ? (view.min[axis] - min[axis]) / slack : 0.f;
    }
    return normalized;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
    if (!content) return;
    const glm::vec2 now = NormalizedPosition();
    const Rect view = View().transform.LocalRect();
    const glm::vec2 size = content->transform.Size() * glm::vec2(content->transform.LocalScale());
    glm::vec2 shift{0};
    // Content moves against the position: going from 0.25 to 0.75 with 200 of slack shifts it by
    // -100.
    for (int axis = 0; axis < 2; ++axis) shift[axis] = -(position[axis] - now[axis]) * (size[axis] - view.size[axis]);
    SetContentPosition(ContentPosition() + shift);
    _velocity = glm::vec2(0);
}

/*
 * Finds the graphic under the pointer and carries each press through to its handlers. `Raycast`
 * tries the layers from the top down, and `Search` walks each one's subtree until a graphic takes
 * the hit. `Down` looks up the targets for down, click and drag once and keeps them in shared
 * static state; `Move` and `Up` then deliver to those same objects, wherever the pointer has gone.
 * Only the click casts a second ray, on release.
 */
#include "engine/ui/event_system.h"

#include <optional>

#include "engine/input/input.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace {

struct RayState {
    glm::vec2 screen;
    EventSystem::Hit hit;
    // A world canvas is hit where the camera's ray meets its plane.
    bool world = false;
    glm::vec3 point{0};

    glm::vec2 LocalOf(const glm::mat4& localToWorld) const {
        // A world hit is already a 3D point, so the inverse matrix suffices; a screen position
        // still has to be projected onto the object's plane.
        return world ? glm::vec2(glm::inverse(localToWorld) * glm::vec4(point, 1))
                     : Transform::PlaneToLocal(localToWorld, screen);
    }
};

// Where the main camera's ray through a screen point meets a world canvas, if it does, in front of the camera.
std::optional<glm::vec3> OnCanvasPlane(const Object& root, glm::vec2 screen) {
    const Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    const Ray ray = camera->ScreenPointToRay(screen);
    const glm::vec3 normal = root.transform.Forward();
    const float facing = glm::dot(ray.direction, normal);
    // A ray almost parallel to the plane would make the division below blow up.
    if (std::abs(facing) < 1e-6f) return std::nullopt;
    // The sign of `facing` cancels out here, so the canvas can be met from either side; a negative
    // distance means the plane lies behind the ray's origin.
    const float distance = glm::dot(root.transform.Position() - ray.origin, normal) / facing;
    if (distance <= 0) return std::nullopt;
    return ray.origin + ray.direction * distance;
}

// Walks an object's subtree in reverse drawing order, so the first graphic found is the topmost. Each object's
// matrix is its parent's, handed down, times its own, so the walk never climbs back to the root for it; the matrix
// and the point in the object's plane are made only once a child, a mask or a picture needs them, so the many
// leaves that take no ray cost little more than a look at their components.
bool Search(Object& object, const Canvas* canvas, RayState& state, bool blocks, const glm::mat4* parentToWorld) {
    if (!object.ActiveInHierarchy()) return false;
    if (canvas && !canvas->Enabled()) return false;
    if (const auto* group = object.Get<CanvasGroup>(); group && group->Enabled()) {
        // A group that ignores its parents replaces the inherited answer, so it can turn blocking
        // back on beneath a group that lets rays through.
        blocks = group->ignoreParentGroups ? group->blocksRaycasts : blocks && group->blocksRaycasts;
    }
    std::optional<glm::mat4> toWorld;
    const auto matrix = [&]() -> const glm::mat4& {
        if (!toWorld)
            toWorld = parentToWorld ? *parentToWorld * object.transform.LocalMatrix() : object.transform.LocalMatrix();
        return *toWorld;
    };
    std::optional<glm::vec2> local;
    const auto point = [&] {
        if (!local) local = state.LocalOf(matrix());
        return *local;
    };
    // A miss on the mask drops the whole subtree, children included.
    if (object.Get<RectMask>() && object.transform.IsRect() && !object.transform.LocalRect().Contains(point()))
        return false;
    const auto children = object.Children();
    // Children are tried before the object's own graphics, last child first, because later ones
    // are drawn on top.
    for (size_t i = children.size(); i-- > 0;) {
        Object& child = *children[i];
        if (!child.ActiveInHierarchy()) continue;
        const Canvas* nested = child.Get<Canvas>();
        // A nested layer gets its own turn in `Raycast`, at its own order; searching it here as
        // well would hit it at its parent's.
        if (nested && nested->IsLayer()) continue;
        if (Search(child, nested, state, blocks, &matrix())) return true;
    }
    // Tested only after the children, since a group further down may have turned blocking on for
    // itself.
    if (!blocks) return false;
    for (const auto& component : object.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (!graphic || !graphic->raycastTarget || !graphic->IsActiveAndEnabled()) continue;
        if (!object.transform.IsRect() || !graphic->Hits(point())) continue;
        state.hit = {graphic, &object};
        return true;
    }
    return false;
}

// Whether every clipping mask and group above a nested layer lets the ray through.
bool AncestorsAdmit(const Object& layer, glm::vec2 screen) {
    // Starts at the parent, because `Search` checks the layer's own object. A root layer has no
    // parent and passes at once.
    for (const Object* node = layer.Parent(); node; node = node->Parent()) {
        if (!node->ActiveInHierarchy()) return false;
        if (const auto* group = node->Get<CanvasGroup>(); group && group->Enabled() && !group->blocksRaycasts)
            return false;
        if (node->Get<RectMask>() && node->transform.IsRect()) {
            const glm::vec2 local = node->transform.PlaneToLocal(screen);
            if (!node->transform.LocalRect().Contains(local)) return false;
        }
    }
    return true;
}

template <class Handler>
Handler* HandlerOf(Object& object) {
    for (const auto& component : object.Components())
        if (auto* handler = dynamic_cast<Handler*>(component.get()); handler && component->IsActiveAndEnabled())
            return handler;
    return nullptr;
}

template <class Handler>
Object* FindUpwards(Object* object) {
    for (; object; object = object->Parent())
        if (HandlerOf<Handler>(*object)) return object;
    return nullptr;
}

}  // namespace

EventSystem::Hit EventSystem::Raycast(glm::vec2 screen) {
    const std::vector<Canvas*> layers = Canvas::Layers();
    // `Layers` lists the lowest order first, so it is read backwards to meet the topmost layer
    // first.
    for (size_t i = layers.size(); i-- > 0;) {
        Object& root = layers[i]->GetObject();
        if (!AncestorsAdmit(root, screen)) continue;
        RayState state{screen, {}};
        if (layers[i]->mode == Canvas::Mode::World) {
            const auto point = OnCanvasPlane(root, screen);
            if (!point) continue;
            state.world = true;
            state.point = *point;
        }
        const Object* above = root.Parent();
        const glm::mat4 aboveToWorld = above ? above->transform.LocalToWorld() : glm::mat4(1.f);
        // The group state brings in the groups above the layer, which `Search` never visits. The
        // layer's own group is counted in both places, which changes nothing, as the flag is only
        // and-ed with itself.
        if (Search(root, root.Get<Canvas>(), state, GroupStateOf(root).blocksRaycasts, above ? &aboveToWorld : nullptr))
            return state.hit;
    }
    return {};
}

glm::vec2 EventSystem::ScreenCentre(const Object& control) {
    if (!control.transform.IsRect()) return glm::vec2(control.transform.Position());
    const auto corners = control.transform.WorldCorners();
    return glm::vec2(corners[0] + corners[2]) * 0.5f;
}

bool EventSystem::IsUncovered(const Object& control) {
    const Hit hit = Raycast(ScreenCentre(control));
    // Climbing from the hit lets a label or icon inside the control count as the control.
    for (const Object* node = hit.object; node; node = node->Parent())
        if (node == &control) return true;
    return false;
}

// Half a percent of the screen height, but at least 8 pixels: 11.7 at a height of 2340, and 8 at
// 1600 or below.
float EventSystem::DragThreshold() { return std::max(8.f, static_cast<float>(Screen::Height()) * 0.005f); }

void EventSystem::ProcessFrame() {
    // Events are handled one by one in their order, so a press and release within one frame still
    // make a click.
    for (const Input::PointerEvent& event : Input::FrameEvents()) {
        switch (event.kind) {
            case Input::PointerEvent::Kind::Down: Down(event.position); break;
            case Input::PointerEvent::Kind::Move: Move(event.position); break;
            case Input::PointerEvent::Kind::Up: Up(event.position); break;
        }
    }
}

void EventSystem::Reset() {
    // Drops the press without telling any handler: no up, end of drag or click follows.
    _pointer = {};
    _pressed = false;
    _downTarget = _clickTarget = _dragTarget = nullptr;
}

void EventSystem::Down(glm::vec2 position) {
    // A second press without a release first ends the earlier one, so its handlers still get their
    // up call.
    if (_pressed) Up(_pointer.position);
    _pressed = true;
    _pointer = {position, position, glm::vec2(0), nullptr, false};
    Object* hit = Raycast(position).object;
    Object* down = FindUpwards<PointerDownHandler>(hit);
    // The three targets may be different objects: a press on a button inside a draggable area can
    // sink the button and later drag the area. They are stored before the handler runs.
    _downTarget = down;
    _clickTarget = FindUpwards<PointerClickHandler>(hit);
    _dragTarget = FindUpwards<DragHandler>(hit);
    _pointer.pressed = down ? down : _clickTarget.Get();
    if (down) HandlerOf<PointerDownHandler>(*down)->OnPointerDown(_pointer);
}

void EventSystem::Move(glm::vec2 position) {
    _pointer.delta = position - _pointer.position;
    _pointer.position = position;
    if (!_pressed) return;
    // Measured from where the press began, not from the last move, so a slow drag also adds up to
    // the threshold.
    if (!_pointer.dragging && _dragTarget && glm::distance(position, _pointer.pressPosition) >= DragThreshold()) {
        _pointer.dragging = true;
        // A drag cancels the click. With no drag target this is never reached, so the pointer may
        // wander and still click if it is released on the same control.
        _clickTarget = nullptr;
        if (auto* drag = HandlerOf<DragHandler>(*_dragTarget)) drag->OnBeginDrag(_pointer);
    }
    // The move that begins a drag also sends the first `OnDrag`. The handler is looked up again,
    // as `OnBeginDrag` may have disabled it.
    if (_pointer.dragging && _dragTarget)
        if (auto* drag = HandlerOf<DragHandler>(*_dragTarget)) drag->OnDrag(_pointer);
}

void EventSystem::Up(glm::vec2 position) {
    if (!_pressed) return;
    // A release at a new position counts as a move first, so it can still begin a drag and cancel
    // the click.
    if (position != _pointer.position) Move(position);
    _pressed = false;
    // Up comes before click, so a button has been let up by the time its listeners run.
    if (_downTarget)
        if (auto* up = HandlerOf<PointerUpHandler>(*_downTarget)) up->OnPointerUp(_pointer);
    if (_pointer.dragging && _dragTarget)
        if (auto* drag = HandlerOf<DragHandler>(*_dragTarget)) drag->OnEndDrag(_pointer);
    // The click counts only if the object under the release leads up to the same click handler as
    // the press did.
    if (_clickTarget && FindUpwards<PointerClickHandler>(Raycast(position).object) == _clickTarget.Get())
        if (auto* click = HandlerOf<PointerClickHandler>(*_clickTarget)) click->OnPointerClick(_pointer);
    _downTarget = _clickTarget = _dragTarget = nullptr;
    _pointer.dragging = false;
}

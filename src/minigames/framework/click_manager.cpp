/*
 * Polls the pointer once per frame and turns it into events on the targets it meets. The target
 * under the pointer and the dragged target are tracked apart: pressing A, sliding to B and
 * releasing gives A the press, drag start and exit, B a press and the release, and A the drag end.
 */
#include "minigames/framework/click_manager.h"

#include "engine/input/input.h"
#include "engine/physics/pickable.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "minigames/framework/click_target.h"
#include "platform/log.h"

void ClickManager::SetActive(bool active) {
    _active = active;
    if (!active) DragEnd();
}

void ClickManager::Update() {
    if (!_active) return;
    if (Input::PointerHeld() || Input::PointerWentDown()) {
        if (!_isClicking)
            Press(Input::PointerPosition());
        else
            Hold(Input::PointerPosition());
        // A press and release within one frame lose neither.
        if (Input::PointerWentUp() && !Input::PointerHeld()) Up();
    } else if (_isClicking) {
        Up();
    }
}

ClickTarget* ClickManager::TargetAt(glm::vec2 screen) {
    const Camera* camera = Camera::Main();
    if (!camera) return nullptr;
    const Ray ray = camera->ScreenPointToRay(screen);
    // The mask holds one bit for the layer, so layer 3 gives 8 and objects on other layers cannot
    // block the ray.
    const auto mask = Physics::LayerMask{1} << ClickTarget::Layer();
    const std::optional<PickHit> hit = Picking::Raycast({ray.origin, ray.direction}, mask);
    if (!hit) return nullptr;
    auto* target = hit->pickable->GetObject().Get<ClickTarget>();
    if (!target) {
        Log::Error("Click Target layer without ClickTarget component");
        return nullptr;
    }
    _lastClickPoint = hit->point;
    return target;
}

void ClickManager::Press(glm::vec2 screen) {
    // Set even when nothing is hit, so a pointer pressed on empty space can still slide onto a
    // target through `Hold`.
    _isClicking = true;
    ClickTarget* target = TargetAt(screen);
    _currentClickTarget = target;
    if (!target) return;
    target->onMouseDown.Raise(false);
    // The press handler may have emptied the reference; then no drag starts and the raw pointer is
    // not used again.
    if (!_currentClickTarget) return;
    _draggedClickTarget = target;
    _isDragging = true;
    target->onDragStart.Raise();
}

void ClickManager::Hold(glm::vec2 screen) {
    ClickTarget* target = TargetAt(screen);
    ClickTarget* current = _currentClickTarget.Get();
    if (target == current) return;
    _currentClickTarget = target;
    if (current) current->onMouseExit.Raise();
    // True marks a press that slid in from elsewhere, false a fresh one. Sliding in starts no
    // drag.
    if (target) target->onMouseDown.Raise(true);
}

void ClickManager::Up() {
    _isClicking = false;
    if (ClickTarget* current = _currentClickTarget.Get()) {
        // Cleared before the event, so a handler that re-enters `Up` cannot release the same
        // target twice.
        _currentClickTarget = nullptr;
        current->onMouseUp.Raise();
    }
    DragEnd();
}

void ClickManager::DragEnd() {
    if (!_isDragging) return;
    _isDragging = false;
    ClickTarget* dragged = _draggedClickTarget.Get();
    _draggedClickTarget = nullptr;
    if (dragged) dragged->onDragEnd.Raise();
}

void ClickManager::SimulateClick(glm::vec2 screenPosition) {
    const bool wasActive = _active;
    _active = true;
    Press(screenPosition);
    Up();
    _active = wasActive;
}

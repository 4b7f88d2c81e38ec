#pragma once

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class ClickTarget;

/// Turns the one pointer into presses, releases and drags on the `ClickTarget` under it, picked by a ray from the
/// main camera through the "Click Target" layer. Off (`Active` false) nothing at all happens; a level switches it on
/// when its deal is done and `ProgressionManager::FinishGame` switches it off. Switching it off ends a running drag
/// but keeps the press: a release made while off is reported on the first frame it is on again. A scene singleton.
class ClickManager : public Component {
public:
    ~ClickManager() override { Release(); }
    static ClickManager* Instance() { return _instance; }

    bool Active() const { return _active; }
    void SetActive(bool active);
    /// A whole click at a screen point in one call.
    void SimulateClick(glm::vec2 screenPosition);

protected:
    void Awake() override { _instance = this; }
    void Update() override;
    void OnDestroy() override { Release(); }

private:
    ClickTarget* TargetAt(glm::vec2 screen);
    void Press(glm::vec2 screen);
    void Hold(glm::vec2 screen);
    void Up();
    void DragEnd();
    void Release() {
        if (_instance == this) _instance = nullptr;
    }

    static inline ClickManager* _instance = nullptr;
    Ref<ClickTarget> _currentClickTarget;
    Ref<ClickTarget> _draggedClickTarget;
    glm::vec3 _lastClickPoint{9999.f};
    bool _active = false;
    bool _isDragging = false;
    bool _isClicking = false;
};

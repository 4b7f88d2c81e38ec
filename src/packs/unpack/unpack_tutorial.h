#pragma once

#include <glm/glm.hpp>

#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class Canvas;
class Object;

/// Shows the drag that tears a pack open, with the pointing hand, every time a pack waits to be opened, until it is
/// opened. Only a hint: it blocks no input and writes nothing. A press hides the hand; it comes back once the press
/// ends.
class UnpackTutorial : public Component {
public:
    Ref<Object> ui;
    /// Where the shown drag starts and ends, as shares of the screen.
    glm::vec2 startDrag{0.3f, 0.5f};
    glm::vec2 endDrag{0.72f, 0.5f};

    ~UnpackTutorial() override { Release(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override { Release(); }

private:
    void OnUnpackEnter();
    void OnPackOpened();
    void HideTutorial();
    Routine DragHint();
    void Release();

    Ref<Canvas> _canvas;
    RoutineHandle _tutorialCo;
    bool _isClicking = false;
    bool _packOpened = true;
};

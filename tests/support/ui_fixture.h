#pragma once

#include <glm/glm.hpp>

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout.h"
#include "support/world_fixture.h"

/// Puts a test's world on a fresh 540 x 1170 screen and runs the UI passes the host would run each frame: input,
/// dirty layouts, then pointer events. The passes end with `owner`.
template <class Owner>
void RunUiPasses(World& world, Owner* owner) {
    Screen::SetSize({540, 1170});
    Input::Reset();
    EventSystem::Reset();
    world.OnInput.Add(owner, [] {
        Input::BeginFrame();
        Layout::RebuildDirty();
        EventSystem::ProcessFrame();
    });
}

/// A finger's tap on the middle of a control, as a player gives it: down in one frame, up in the next.
inline void TapCentre(World& world, const Object& control) {
    const glm::vec2 at = EventSystem::ScreenCentre(control);
    Input::QueuePointer(Input::PointerEvent::Kind::Down, at);
    world.RunFrame();
    Input::QueuePointer(Input::PointerEvent::Kind::Up, at);
    world.RunFrame();
}

/// A world with one screen canvas on a 540 x 1170 screen, the UI passes, and a finger that presses at points of the
/// reference canvas.
class UiWorldTest : public WorldTest {
protected:
    void SetUp() override {
        RunUiPasses(world, this);
        canvas = &Object::Create("Canvas");
        canvas->Add<Canvas>();
    }

    /// The screen point of a reference-canvas point (the canvas's centre is 0, 0).
    static glm::vec2 ScreenPoint(glm::vec2 reference) { return glm::vec2(270, 585) + reference * 0.5f; }

    void Press(glm::vec2 reference) {
        Input::QueuePointer(Input::PointerEvent::Kind::Down, ScreenPoint(reference));
        RunFrames(1);
    }
    void Release(glm::vec2 reference) {
        Input::QueuePointer(Input::PointerEvent::Kind::Up, ScreenPoint(reference));
        RunFrames(1);
    }
    void Tap(glm::vec2 reference) {
        Press(reference);
        Release(reference);
    }

    Object* canvas = nullptr;
};

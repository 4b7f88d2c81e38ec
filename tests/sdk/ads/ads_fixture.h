#pragma once

#include "engine/data/resources.h"
#include "engine/time/time.h"
#include "sdk/sdk_fixture.h"
#include "support/paths.h"
#include "support/ui_fixture.h"

/// The SDK's world with the UI passes the host would run, on a 540 x 1170 screen, and the baked art.
class AdsTest : public SdkTest {
protected:
    AdsTest() {
        UseAssets(BakedAssetsPath());
        Time::SetTimeScale(1);
        RunUiPasses(world, this);
    }

    /// Finds a control by name anywhere in the active scene.
    Object* Find(std::string_view name) {
        for (const auto& root : world.ActiveScene().Roots())
            if (Object* found = FindIn(*root, name)) return found;
        return nullptr;
    }

    /// Presses and releases the pointer on the middle of a control, as a finger would.
    void Tap(std::string_view name) {
        Object* control = Find(name);
        ASSERT_NE(control, nullptr) << name;
        const auto corners = control->transform.WorldCorners();
        const glm::vec2 centre = (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
        Input::QueuePointer(Input::PointerEvent::Kind::Down, centre);
        RunFrames(1);
        Input::QueuePointer(Input::PointerEvent::Kind::Up, centre);
        RunFrames(2);
    }

private:
    static Object* FindIn(Object& object, std::string_view name) {
        if (object.name == name && object.ActiveInHierarchy()) return &object;
        for (const auto& child : object.Children())
            if (Object* found = FindIn(*child, name)) return found;
        return nullptr;
    }
};

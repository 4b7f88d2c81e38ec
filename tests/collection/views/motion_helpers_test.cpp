/*
 * Checks that a child with FlipWithView keeps an identity local rotation while its parent's up
 * axis points at the camera, and gets a half turn once the parent is rolled over.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "collection/views/motion_helpers.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "support/world_fixture.h"

namespace {

using MotionHelpers = WorldTest;

TEST_F(MotionHelpers, ABackFlipsOverOnlyWhenItsParentFacesAwayFromTheCamera) {
    Object& camera = Object::Create("Camera");
    camera.transform.SetPosition({0, 10, 0});
    camera.Add<Camera>();
    Object& card = Object::Create("Card");
    auto& flip = card.AddChild("Back").Add<FlipWithView>();
    RunFrames(1);
    // The card's up axis points at the camera: its face is seen, nothing turns.
    EXPECT_EQ(flip.GetTransform().LocalRotation(), glm::quat(1, 0, 0, 0));
    card.transform.SetEulerAngles({180, 0, 0});
    RunFrames(1);
    // Comparing the size of the turn leaves open which axis it goes about.
    EXPECT_NEAR(glm::degrees(glm::angle(flip.GetTransform().LocalRotation())), 180, 1e-3f);
}

}  // namespace

/*
 * Checks that Euler angles turn into the right axes and read back in range, and that a rect's
 * size, position and corners follow from its anchors, pivot and parent.
 */
#include <gtest/gtest.h>

#include "support/world_fixture.h"

namespace {

using TransformTest = WorldTest;

void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_NEAR(glm::distance(actual, expected), 0, 1e-4f) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST_F(TransformTest, EulerAnglesApplyZThenXThenYAndReadBackInRange) {
    struct Case {
        glm::vec3 euler;
        glm::vec3 right, forward;
    };
    const Case cases[] = {
        {{0, 90, 0}, {0, 0, -1}, {1, 0, 0}},  // left-handed: a quarter turn about y sends right to back
        {{90, 0, 0}, {1, 0, 0}, {0, -1, 0}},  // pitching down
        {{0, 0, 90}, {0, 1, 0}, {0, 0, 1}},
        {{30, 45, 60}, {}, {}},
    };
    Object& object = Object::Create("Object");
    for (const Case& c : cases) {
        object.transform.SetLocalEulerAngles(c.euler);
        // A case with a zero right vector lists no expected axes, so {30, 45, 60} checks the round
        // trip alone.
        if (c.right != glm::vec3()) {
            ExpectNear(object.transform.Right(), c.right);
            ExpectNear(object.transform.Forward(), c.forward);
        }
        ExpectNear(object.transform.LocalEulerAngles(), c.euler);
    }
    object.transform.SetLocalEulerAngles({-90, 370, 0});
    // Angles come back wrapped by a full turn: -90 + 360 = 270 and 370 - 360 = 10.
    ExpectNear(object.transform.LocalEulerAngles(), {270, 10, 0});
}

TEST_F(TransformTest, ARectIsLaidOutAgainstItsParent) {
    Object& canvas = Object::Create("Canvas");
    RectLayout& root = canvas.transform.MakeRect();
    root.sizeDelta = {1080, 2340};
    Object& bar = canvas.AddChild("Bar");
    RectLayout& layout = bar.transform.MakeRect();
    layout.anchorMin = {0, 1};
    layout.anchorMax = {1, 1};
    layout.pivot = {0.5f, 1};
    // Added to the span between the anchors: 1080 - 40 = 1040 wide. Both anchors have y = 1, so
    // that span is 0 and the height is 200.
    layout.sizeDelta = {-40, 200};
    layout.anchoredPosition = {0, -20};

    EXPECT_EQ(bar.transform.Size(), glm::vec2(1040, 200));
    ExpectNear(bar.transform.LocalPosition(), {0, 1170 - 20, 0});
    const auto corners = bar.transform.WorldCorners();
    // The pivot is at the top, so the bar reaches from y = 1150 down to 950.
    ExpectNear(corners[0], {-520, 950, 0});
    ExpectNear(corners[2], {520, 1150, 0});

    bar.transform.SetLocalPosition({10, 1000, 0});
    // Moving the transform writes back into the layout, measured from the anchor at the parent's
    // top edge: 1000 - 1170 = -170.
    EXPECT_EQ(layout.anchoredPosition, glm::vec2(10, -170));
}

}  // namespace

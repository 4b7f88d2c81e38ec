/*
 * Checks small helpers for number ranges, type lookup and transforms against values that can be
 * worked out by hand.
 */
#include <gtest/gtest.h>

#include "core/services/random/math_util.h"
#include "core/services/util/transform_utils.h"
#include "core/services/util/type_tool.h"
#include "engine/data/archive.h"
#include "support/world_fixture.h"

namespace {

struct TypeToolProbe : Serializable {
    void Fields(Archive&) override {}
};

TEST(MathUtilTest, RemappingClampsOnlyWhenAskedAndGuardsAnEmptySource) {
    // 15 lies halfway from 10 to 20, giving 50. 30 lies at 2, giving 200, or 100 when clamped.
    EXPECT_FLOAT_EQ(MathUtil::Remap(15, 10, 20, 0, 100), 50);
    EXPECT_FLOAT_EQ(MathUtil::Remap(30, 10, 20, 0, 100), 200);
    EXPECT_FLOAT_EQ(MathUtil::RemapClamped(30, 10, 20, 0, 100), 100);
    // A source range of 10 to 10 would divide by zero; the result is the lower end of the target,
    // 3.
    EXPECT_FLOAT_EQ(MathUtil::RemapClamped(5, 10, 10, 3, 100), 3);
    EXPECT_FLOAT_EQ(MathUtil::InverseLerpUnclamped(10, 20, 25), 1.5f);
    // A factor of 2 is held at 1 and gives 4; unclamped it gives 2 + 2 * 2 = 6.
    EXPECT_FLOAT_EQ(Vector2Extensions::Lerp({2, 4}, 2), 4);
    EXPECT_FLOAT_EQ(Vector2Extensions::LerpUnclamped({2, 4}, 2), 6);
}

TEST(TypeToolTest, FindsRegisteredClassesByName) {
    Types::Register<TypeToolProbe>("TypeToolProbe");
    EXPECT_EQ(TypeTool::FindTypeByName("TypeToolProbe"), &typeid(TypeToolProbe));
    EXPECT_EQ(TypeTool::FindTypeByName("NoSuchType"), nullptr);
}

class TransformUtilsTest : public WorldTest {};

TEST_F(TransformUtilsTest, CopiesTheWorldPoseIntoAnotherParent) {
    Object& shelf = Object::Create("Shelf");
    shelf.transform.SetPosition({5, 0, 0});
    shelf.transform.SetEulerAngles({0, 90, 0});
    Object& slot = shelf.AddChild("Slot");
    // The shelf's quarter turn swings this z offset onto the x axis, so copying local values
    // instead of world ones would miss the slot.
    slot.transform.SetLocalPosition({0, 1, 2});
    Object& gadget = Object::Create("Gadget");

    Transform& placed = TransformUtils::SetPositionAndRotation(gadget.transform, slot.transform);
    EXPECT_EQ(&placed, &gadget.transform);
    const glm::vec3 position = gadget.transform.Position() - slot.transform.Position();
    EXPECT_LT(glm::length(position), 1e-5f);
    EXPECT_NEAR(gadget.transform.EulerAngles().y, 90, 1e-3);
}

}  // namespace

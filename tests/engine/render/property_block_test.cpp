/*
 * Checks how property names become ids and how a block stores values under them, without opening a
 * window. Values are set by name and read back by id, so each test also relies on a name giving
 * the same id every time.
 */
#include "engine/render/property_block.h"

#include <gtest/gtest.h>

#include "engine/render/property_id.h"

namespace {

TEST(ShaderPropertyIds, AreInternedOncePerName) {
    const int color = ShaderProperty::Id("_Color");
    EXPECT_EQ(ShaderProperty::Id("_Color"), color);
    EXPECT_NE(ShaderProperty::Id("_MainTex"), color);
    EXPECT_EQ(ShaderProperty::Name(color), "_Color");
    EXPECT_THROW(ShaderProperty::Name(1'000'000), std::out_of_range);
}

TEST(PropertyBlocks, HoldOneValueAPropertyOfWhicheverKindWasSetLast) {
    PropertyBlock block;
    block.SetFloat("_Holo_Offset", 0.25f);
    block.SetColor("_Color", {1.f, 0.5f, 0.f, 1.f});
    EXPECT_EQ(block.GetFloat(ShaderProperty::Id("_Holo_Offset")), 0.25f);
    EXPECT_EQ(block.GetVector(ShaderProperty::Id("_Color")), glm::vec4(1.f, 0.5f, 0.f, 1.f));
    EXPECT_FALSE(block.GetVector(ShaderProperty::Id("_Holo_Offset")));

    // Setting the same name as another kind replaces the float, so the count stays at 2 instead of
    // rising to 3.
    block.SetVector("_Holo_Offset", glm::vec4(2.f));
    EXPECT_FALSE(block.GetFloat(ShaderProperty::Id("_Holo_Offset")));
    EXPECT_EQ(block.Count(), 2u);
    EXPECT_FALSE(block.Has(ShaderProperty::Id("_BlackAndWhite")));
}

TEST(PropertyBlocks, MergeLaysTheOtherBlockOverThisOne) {
    PropertyBlock material, perDraw;
    material.SetFloat("_BlackAndWhite", 0.f);
    material.SetColor("_Filter_Color", glm::vec4(1.f));
    perDraw.SetFloat("_BlackAndWhite", 1.f);
    // The value set in both blocks goes from 0 to 1, while the colour set only in the material
    // survives.
    material.Merge(perDraw);
    EXPECT_EQ(material.GetFloat(ShaderProperty::Id("_BlackAndWhite")), 1.f);
    EXPECT_EQ(material.GetVector(ShaderProperty::Id("_Filter_Color")), glm::vec4(1.f));
    material.Clear();
    EXPECT_TRUE(material.IsEmpty());
}

}  // namespace

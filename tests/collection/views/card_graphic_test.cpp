/*
 * Sets up card views from real baked pictures and checks which material, shader properties and
 * child layers they end up with. A view takes its card data, picks a material by variant and
 * evolution, and writes the remaining values into the property block of its renderer. The same
 * card is often changed and shown again, because views are reused and must drop what the previous
 * state left behind. The caches for sprites, materials and shaders are shared, so the fixture
 * resets them around each test.
 */
#include <gtest/gtest.h>

#include "collection/catalogue/card_data.h"
#include "collection/catalogue/card_rarity_data.h"
#include "collection/upgrades/card_upgrade_ui.h"
#include "collection/views/card_graphic.h"
#include "collection/views/card_materials.h"
#include "collection/views/card_preview_ui.h"
#include "collection/views/card_view_builder.h"
#include "collection/views/completed_card.h"
#include "core/services/caches/sprite_loader.h"
#include "engine/data/resources.h"
#include "engine/render/material.h"
#include "engine/render/scene_components.h"
#include "engine/render/shader.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "platform/window.h"
#include "support/paths.h"
#include "support/world_fixture.h"

namespace {

/// A world with the game's shaders on an offscreen window, and a card drawn from the baked art.
class CardViews : public WorldTest {
protected:
    Window window{{.size = {64, 64}, .offscreen = true}};
    ShaderLibrary shaders{BakedAssetsPath() / "shaders"};
    CardRarityData rarity;
    CardData card;

    void SetUp() override {
        UseAssets(BakedAssetsPath());
        Sprite::ClearCache();
        ShaderLibrary::SetCurrent(&shaders);
        CardMaterials::Reset();
        SpriteLoader::Reset();
        // The pictures are registered beforehand under the paths that the card's references use; a
        // path left out here counts as a missing picture.
        for (const char* art : {"brightwood-052", "brightwood-052_back", "brightwood-052_front"})
            SpriteLoader::Add(Sprite::Load(std::string("images/cards/brightwood/") + art));
        // The part after the colon selects a variant of the card shader, and the tests tell
        // materials apart by the address of that variant.
        rarity.defaultMaterial = "card";
        rarity.parallax3DMaterial = "card:PARALLAX";
        rarity.evolutionMaterial = "card:EVOLVED";
        card.rarity = &rarity;
        card.cardSpriteReference = {"images/cards/brightwood/brightwood-052"};
        card.parallaxBackgroundSprite = {"images/cards/brightwood/brightwood-052_back"};
        card.parallax3DSprite = {"images/cards/brightwood/brightwood-052_front"};
        card.variant = CardData::Variant::Parallax3D;
    }
    // The caches are emptied here, while the window and the shader library still exist, since
    // members are destroyed only after TearDown.
    void TearDown() override {
        CardMaterials::Reset();
        SpriteLoader::Reset();
        Sprite::ClearCache();
        ShaderLibrary::SetCurrent(nullptr);
    }

    static int ParallaxChildren(const CardGraphic& graphic) {
        int count = 0;
        // A destroyed child can stay in the list for a while, so those already marked are left out
        // of the count.
        for (const auto& child : graphic.GetObject().Children())
            if (child->name == "Parallax 3D" && !child->IsDestroying()) ++count;
        return count;
    }
};

TEST_F(CardViews, AReusedParallaxViewKeepsOneLayerAndDropsItForAPlainCard) {
    // The leading :: is needed because the plain name CardViews means the fixture class inside
    // these tests.
    CompletedCard& view = ::CardViews::BuildCompletedCard(Object::Create("Table"));
    RunFrames(1);
    view.Setup(card, 0);
    // A second Setup with the same card must replace the layer and not add another one.
    view.Setup(card, 0);
    RunFrames(1);
    CardGraphic& graphic = *view.Graphic();
    EXPECT_EQ(ParallaxChildren(graphic), 1);
    EXPECT_EQ(&graphic.Renderer()->material->GetShader(), shaders.Get("card:PARALLAX").get());

    card.variant = CardData::Variant::Normal;
    view.Setup(card, 0);
    RunFrames(1);
    EXPECT_EQ(ParallaxChildren(graphic), 0);
}

TEST_F(CardViews, AParallaxCardWithoutItsLayerPictureSpawnsNothing) {
    // This path was not registered, so the layer has no picture to show and no child may appear,
    // although the variant still asks for parallax.
    card.parallax3DSprite = {"images/cards/brightwood/missing_front"};
    CompletedCard& view = ::CardViews::BuildCompletedCard(Object::Create("Table"));
    RunFrames(1);
    view.Setup(card, 0);
    RunFrames(1);
    EXPECT_EQ(ParallaxChildren(*view.Graphic()), 0);
}

TEST_F(CardViews, AQuarterDrawsThePlainMaterialWithHalfTheArtAndAMirroredFrame) {
    CardGraphic& quarter = ::CardViews::BuildCardQuarter(Object::Create("Puzzle"));
    RunFrames(1);
    quarter.cardData = &card;
    quarter.x = 1;
    quarter.y = 0;
    quarter.state = CardGraphic::State::PartialJoined;
    // The fields were filled by hand, so the drawing has to be requested explicitly.
    quarter.SetGraphic();
    RunFrames(1);
    EXPECT_EQ(ParallaxChildren(quarter), 0);
    EXPECT_EQ(&quarter.Renderer()->material->GetShader(), shaders.Get("card").get());
    const PropertyBlock& block = quarter.Renderer()->properties;
    // The art is scaled by 0.5, and x = 1 moves it by 0.5: u from 0 to 1 reads 0.5 to 1, the
    // second half, while y = 0 adds no offset.
    EXPECT_EQ(block.GetVector(ShaderProperty::Id("_TilingAndOffset")), glm::vec4(0.5f, 0.5f, 0.5f, 0));
    // A scale of -1 with an offset of 1 turns u into 1 - u, which mirrors the frame horizontally
    // and leaves v as it is.
    EXPECT_EQ(block.GetVector(ShaderProperty::Id("_Template_Texture_ST")), glm::vec4(-1, 1, 1, 0));
}

TEST_F(CardViews, AnEvolvedParallaxStageWearsTheEvolutionMaterialInWhiteAndKeepsItsLayer) {
    CardData earlier;
    // Having a predecessor is what makes the card an evolved stage. The evolution material then
    // takes precedence over the parallax one, but the parallax layer stays.
    card.previousEvolutionCard = &earlier;
    // Borrows a picture that is already registered, as the overlay needs nothing more than one
    // that can be found.
    card.overlaySpriteReference = card.parallax3DSprite;
    CompletedCard& view = ::CardViews::BuildCompletedCard(Object::Create("Table"));
    RunFrames(1);
    view.Setup(card, 0);
    RunFrames(1);
    const CardGraphic& graphic = *view.Graphic();
    EXPECT_EQ(&graphic.Renderer()->material->GetShader(), shaders.Get("card:EVOLVED").get());
    EXPECT_EQ(graphic.Renderer()->properties.GetVector(ShaderProperty::Id("_Color")), glm::vec4(1));
    EXPECT_NE(graphic.Renderer()->properties.GetTexture(ShaderProperty::Id("_BackgroundTex")), nullptr);
    EXPECT_EQ(ParallaxChildren(graphic), 1);
    EXPECT_TRUE(graphic.overlayRenderer->GetObject().ActiveSelf());
}

TEST_F(CardViews, TheFlatCardFoilsOnlyAShinyWhileTheTableCardWritesItsOwnValuesAlways) {
    card.variant = CardData::Variant::Normal;
    card.shinyValue1 = 0.7f;
    card.shinyValue2 = 3;
    CardPreviewUI& flat =
        ::CardViews::BuildCardPreview(Object::Create("Canvas").AddChild("Holder"), "Flat", {0, 0}, 352);
    CompletedCard& view = ::CardViews::BuildCompletedCard(Object::Create("Table"));
    RunFrames(1);
    flat.SetData(&card, 0);
    view.Setup(card, 0);
    const int foil = ShaderProperty::Id("_ShinyValue1");
    // The card has the value 0.7 but is not shiny, so the flat view writes 0. The table view
    // writes 0.7 regardless, under a property with a different spelling, which is why the id is
    // not shared.
    EXPECT_EQ(flat.Properties().GetFloat(foil), 0.f);
    EXPECT_EQ(view.Graphic()->Renderer()->properties.GetFloat(ShaderProperty::Id("_Shiny_Value_1")), 0.7f);
    card.variant = CardData::Variant::Shiny;
    // The variant was changed on the card itself, so drawing again is enough and the data need not
    // be set anew.
    flat.SetGraphic();
    EXPECT_EQ(flat.Properties().GetFloat(foil), 0.7f);
}

TEST_F(CardViews, AQuickRunOfPulsesNeverLosesANumber) {
    card.variant = CardData::Variant::Normal;
    CompletedCard& view = ::CardViews::BuildCompletedCard(Object::Create("Table"));
    RunFrames(1);
    view.Setup(card, 0);
    UpgradeSystem::CardUpgradeUI& upgrade = *view.UpgradeUI();
    upgrade.PulsePowerTxt(0.15f, 31);
    // Two frames are too short for a pulse of 0.15 s to finish, so the next one interrupts it.
    RunFrames(2);
    upgrade.PulsePowerTxt(0.15f, 32);
    // The first pulse was cut short, so it wrote its own number at once.
    EXPECT_EQ(upgrade.powerTxt->Text(), "31");
    // 0.3 s is twice the length of the second pulse, which leaves it time to write its number
    // undisturbed.
    RunSeconds(0.3f);
    EXPECT_EQ(upgrade.powerTxt->Text(), "32");
}

}  // namespace

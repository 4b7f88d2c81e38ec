/*
 * Checks that the tease shown over a sealed pack names the best rarity of its odds and fades once
 * the pack is torn. SetUp rewrites the fixture's rarities and pack with display names and drop
 * chances, then leaves a lambda in alsoBuild that makes the canvas. That lambda runs inside Open,
 * so the widget pointers are null until a test has called it.
 */
#include "packs/unpack/preopening_rarity_tease_ui.h"

#include <gtest/gtest.h>

#include "core/l10n/localized_label.h"
#include "engine/localisation/localisation.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "packs/unpack/unpack_fixture.h"
#include "support/paths.h"

namespace {

class RarityTeaseTest : public UnpackTest {
protected:
    void SetUp() override {
        UnpackTest::SetUp();
        Localisation::Reset();
        Localisation::SetFolder(TestSourcesPath().parent_path() / "assets/l10n");
        Write("ScriptableData/Rarities/Common", R"({"type": "CardRarityData", "index": 0, "displayName": "Common"})");
        Write("ScriptableData/Rarities/Rare", R"({"type": "CardRarityData", "index": 1, "displayName": "Rare"})");
        Write("ScriptableData/Packs/P", R"({"type": "CardPackData", "guid": "pack-P", "price": 50,
            "packPool": "ScriptableData/PackPools/P", "dropInfos": {"_list": [
                {"key": "ScriptableData/Rarities/Rare", "value": {"dropChance": 12}},
                {"key": "ScriptableData/Rarities/Common", "value": {"dropChance": 100}}]}})");
        alsoBuild = [this] {
            Object& object = Object::Create("Tease");
            canvas = &object.Add<Canvas>();
            group = &object.Add<CanvasGroup>();
            group->alpha = 0;
            tease = &object.Add<PreopeningRarityTeaseUI>();
            // Pairs a child's name with the address of a member pointer, so one loop both builds
            // the text object and fills in rarityName or message.
            for (auto [name, label] : {std::pair{"Name", &rarityName}, std::pair{"Message", &message}}) {
                Object& text = object.AddChild(name);
                text.transform.MakeRect();
                *label = &text.Add<Label>();
            }
            tease->rarityNameTxt = rarityName->GetObject().Add<LocalizedLabel>();
            tease->messageTxt = message->GetObject().Add<LocalizedLabel>();
        };
    }
    void TearDown() override {
        // The world goes first, so its localised labels are gone before the localisation state is
        // cleared.
        UnpackTest::TearDown();
        Localisation::Reset();
    }
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    PreopeningRarityTeaseUI* tease = nullptr;
    Label* rarityName = nullptr;
    Label* message = nullptr;
};

TEST_F(RarityTeaseTest, TheBestRarityOfTheOddsShowsWhileThePackWaitsAndFadesAsItOpens) {
    Open({"C1", "C2"}, false);
    RunSeconds(tease->showTime);
    EXPECT_TRUE(canvas->Enabled());
    EXPECT_EQ(group->alpha, 1);
    EXPECT_EQ(rarityName->Text(), "Rare");
    EXPECT_EQ(message->Text(), "12% chance of one!");

    // 0.2 of the screen is 0.8 of the tear (0.1 gives 0.4), past the half that opens the pack, so
    // the fade starts.
    Drag(0.3f, 0.5f);
    RunSeconds(0.8f * tease->showTime);
    EXPECT_EQ(group->alpha, 0);
}

}  // namespace

/*
 * Opens the pack popup and the missing card popup over a small written catalogue and checks their
 * texts, visible parts, sizes and closing. SetUp writes the assets to a temporary folder and
 * builds both popups on one canvas. The static ShowInfo calls then fill them from loaded data, and
 * the tests read their labels and containers, running virtual time for the opening and closing
 * animations.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collection/catalogue/card_data.h"
#include "collection/catalogue/card_pack_data.h"
#include "collection/catalogue/catalogue_types.h"
#include "core/l10n/localized_label.h"
#include "engine/data/resources.h"
#include "engine/localisation/localisation.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "support/paths.h"
#include "support/ui_fixture.h"
#include "ui/info/info_views.h"
#include "ui/info/missing_card_info_ui.h"
#include "ui/info/pack_info_cell.h"
#include "ui/info/pack_info_ui.h"

namespace {

/// A pack with three rarities' odds, two packs of it and a card that evolves from another, with both popups on the
/// screen.
class InfoPopupsTest : public UiWorldTest {
protected:
    void SetUp() override {
        UiWorldTest::SetUp();
        UseAssets(folder.Path());
        // The texts come from the project's own l10n folder, not the temporary one, so the
        // sentences expected in the evolution test have to match those files.
        Localisation::SetFolder(TestSourcesPath().parent_path() / "assets/l10n");
        RegisterCatalogueTypes();
        for (const char* rarity : {"Common", "Rare", "Epic", "Legendary"})
            folder.WriteAsset(std::string("ScriptableData/Rarities/") + rarity,
                              std::string(R"({"type": "CardRarityData", "displayName": ")") + rarity + "\"}");
        // Each rarity covers one case: Common is only guaranteed, Rare is guaranteed and has a
        // chance, Legendary has neither, and Epic has only a chance. The popup's two lists are
        // expected in this same order.
        folder.WriteAsset("ScriptableData/Packs/Forest", R"({"type": "CardPackData", "dropInfos": {"_list": [
            {"key": "ScriptableData/Rarities/Common", "value": {"minDropAmount": 2, "dropChance": 0}},
            {"key": "ScriptableData/Rarities/Rare", "value": {"minDropAmount": 1, "dropChance": 25}},
            {"key": "ScriptableData/Rarities/Legendary", "value": {"minDropAmount": 0, "dropChance": 0}},
            {"key": "ScriptableData/Rarities/Epic", "value": {"minDropAmount": 0, "dropChance": 5}}]}})");
        folder.WriteAsset("ScriptableData/Packs/River", R"({"type": "CardPackData"})");
        folder.WriteAsset("ScriptableData/Cards/Sprout", R"({"type": "CardData", "cardName": "Sprout"})");
        folder.WriteAsset("ScriptableData/Cards/Oak", R"({"type": "CardData", "cardName": "Oak",
            "availabilities": [6, 0], "previousEvolutionCard": "ScriptableData/Cards/Sprout",
            "packsAvailability": ["ScriptableData/Packs/Forest", "ScriptableData/Packs/River"]})");
        world.Build([this] {
            packInfo = &MakePackInfoUI(*canvas, 10);
            missing = &MakeMissingCardInfoUI(*canvas, 11);
        });
    }
    void TearDown() override {
        // Loaded assets and the chosen locale are held statically, so without this the Spanish
        // picked by one test could reach the next.
        Resources::Clear();
        Localisation::Reset();
    }

    static std::vector<std::string> Shown(const Ref<Object>& container) {
        std::vector<std::string> cells;
        for (const auto& child : container->Children())
            if (child->ActiveSelf())
                if (auto* cell = child->Get<PackInfo::PackInfoCell>())
                    cells.push_back(cell->infoTxt->Text() + " " + cell->labelTxt->Text());
        return cells;
    }

    TempFolder folder;
    PackInfo::PackInfoUI* packInfo = nullptr;
    UI::MissingCardInfoUI* missing = nullptr;
};

TEST_F(InfoPopupsTest, APackShowsItsGuaranteedCardsPerPackCountAndItsChancesAsAuthored) {
    PackInfo::PackInfoUI::ShowInfo(*Resources::Load<CardPackData>("ScriptableData/Packs/Forest"), 3);
    RunSeconds(1.1f);
    // Guaranteed amounts are multiplied by the number of packs, 2 * 3 = 6 and 1 * 3 = 3, while the
    // chances stay per pack as written.
    EXPECT_EQ(Shown(packInfo->guaranteedContainer), (std::vector<std::string>{"X6 Common", "X3 Rare"}));
    EXPECT_EQ(Shown(packInfo->chancesContainer), (std::vector<std::string>{"25% Rare", "5% Epic"}));
    int fanned = 0;
    for (const Ref<Image>& icon : packInfo->packIcons)
        fanned += icon->GetTransform().Parent()->GetObject().ActiveSelf();
    EXPECT_EQ(fanned, 3);

    // A second opening reuses the cells it made.
    PackInfo::PackInfoUI::ShowInfo(*Resources::Load<CardPackData>("ScriptableData/Packs/River"), 1);
    EXPECT_TRUE(Shown(packInfo->guaranteedContainer).empty());
    // River has no drops, so Forest's two cells are hidden but kept as children for the next
    // opening.
    EXPECT_EQ(packInfo->guaranteedContainer->Children().size(), 2u);
}

TEST_F(InfoPopupsTest, PacksFanOutFromTheMiddleWithNoMiddleStepForAnEvenCount) {
    using Steps = std::vector<int>;
    EXPECT_EQ(PackInfo::PackInfoUI::FanSteps(1), Steps{0});
    EXPECT_EQ(PackInfo::PackInfoUI::FanSteps(2), (Steps{-1, 1}));
    EXPECT_EQ(PackInfo::PackInfoUI::FanSteps(3), (Steps{-1, 0, 1}));
    // Four packs step from -2 to 2 without 0, so the fan stays even on both sides with no pack in
    // the middle.
    EXPECT_EQ(PackInfo::PackInfoUI::FanSteps(4), (Steps{-2, -1, 1, 2}));
}

TEST_F(InfoPopupsTest, TheCloseButtonWorksOnlyOnceThePopupHasOpened) {
    auto* canvasOf = packInfo->GetObject().Get<Canvas>();
    PackInfo::PackInfoUI::ShowInfo(*Resources::Load<CardPackData>("ScriptableData/Packs/Forest"), 1);
    const glm::vec2 close(450 + 30 - 55, 750 - 60 - 55);
    // No frame has run since ShowInfo, so this tap falls at the very start of the opening. The
    // same point closes the popup later, which shows that the first tap did not simply miss.
    Tap(close);
    RunSeconds(1.1f);
    EXPECT_TRUE(canvasOf->Enabled()) << "the opening animation ignores the close button";
    Tap(close);
    RunSeconds(1.1f);
    EXPECT_FALSE(canvasOf->Enabled());
}

TEST_F(InfoPopupsTest, AMissingCardShowsEachOfItsSourcesWithTheEarlierStageAndItsPacks) {
    using Source = CardData::AvailabilitySource;
    UI::MissingCardInfoUI::ShowInfo(*Resources::Load<CardData>("ScriptableData/Cards/Oak"));
    EXPECT_TRUE(UI::MissingCardInfoUI::IsOpen());
    // Goes through the panels of all sources, so it checks both that the card's two are on and
    // that the others are off.
    for (const auto& [source, panel] : missing->availabilitiesParents)
        EXPECT_EQ(panel->ActiveSelf(), source == Source::Evolution || source == Source::Pack);
    const Label& evolution = *missing->evolutionText->GetObject().Get<Label>();
    EXPECT_EQ(evolution.Text(), "Evolve Sprout to get it");
    Localisation::SetSelectedLocale("es");
    // The same label is read again without reopening the popup, so a change of locale has to
    // rewrite the open text and keep the card's name in it.
    EXPECT_EQ(evolution.Text(), "Evoluciona a Sprout para conseguirla");
    for (const auto& row : missing->packInfos) EXPECT_TRUE(row.iconImage->GetObject().ActiveSelf());
    // The panel fits the two sources it lists, with the room between them, and no more.
    float sources = missing->sourceSpacing;
    for (Source source : {Source::Evolution, Source::Pack})
        sources += (*missing->availabilitiesParents.TryGet(source))->transform.Size().y;
    EXPECT_FLOAT_EQ(missing->popupTrans->transform.Size().y, missing->emptyHeight + sources);

    missing->ClosePopup();
    RunSeconds(0.5f);
    EXPECT_TRUE(UI::MissingCardInfoUI::IsOpen()) << "open until the closing animation has ended";
    // With the 0.5 s before, 1.1 s have passed since closing began, enough for the animation to
    // end.
    RunSeconds(0.6f);
    EXPECT_FALSE(UI::MissingCardInfoUI::IsOpen());
}

}  // namespace

/*
 * Opens the card details overlay over small authored cards and checks what it shows, how its
 * buttons behave and what is left after it closes. The overlay is driven through static calls on
 * CardInfosUI, while the overlay pointer serves to read its labels and containers. Taps go through
 * the pointer queue at a control's place on the screen, so a button has to be laid out and
 * reachable to react. Each test starts with the overlay built but hidden.
 */
#include "battle/card_details/card_infos_ui.h"

#include <gtest/gtest.h>

#include "battle/card_details/card_infos_view.h"
#include "collection/catalogue/card_data.h"
#include "core/l10n/localized_label.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "support/authored_world.h"
#include "support/game_shaders.h"
#include "support/ui_fixture.h"

namespace {

/// The overlay built as the game builds it, over a card with an ability (real power 39, pure 26) and one without.
class CardInfosUITest : public AuthoredWorldTest {
protected:
    GameShaders shaders;

    // The files are written before Wake and the overlay is built after it. The UI passes are
    // hooked up before the first frame, so that frame already lays out the overlay and Tap can
    // rely on its corners.
    void SetUp() override {
        AuthoredWorldTest::SetUp();
        // The multiplier of 1.5 links the two powers the overlay shows: a real power of 39 / 1.5
        // gives a pure power of 26.
        Write("ScriptableData/Abilities/Frost", R"({"type": "TournamentBattleAbility", "guid": "frost",
            "displayName": "Chill Breeze", "description": {"table": "Catalogue", "entry": "ability-chill-description"},
            "cardPowerValueMultiplier": 1.5})");
        Write("ScriptableData/Cards/Icy", R"({"type": "CardData", "guid": "card-icy", "baseRealPower": 39,
            "ability": "ScriptableData/Abilities/Frost"})");
        Write("ScriptableData/Cards/Plain", R"({"type": "CardData", "guid": "card-plain", "baseRealPower": 12})");
        Wake();
        world->Build([this] { overlay = &BuildCardDetails(world->ActiveScene()); });
        RunUiPasses(*world, this);
        RunFrames(1);
    }

    static const CardData& Card(const std::string& name) {
        return *Resources::Load<CardData>("ScriptableData/Cards/" + name);
    }
    void Tap(Object& target) {
        const auto corners = target.transform.WorldCorners();
        // Corners 0 and 2 lie diagonally opposite, so their average is the middle of the
        // rectangle, whatever its pivot.
        const glm::vec2 middle = (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
        Input::QueuePointer(Input::PointerEvent::Kind::Down, middle);
        RunFrames(1);
        Input::QueuePointer(Input::PointerEvent::Kind::Up, middle);
        RunFrames(1);
    }
    // Sixty frames are enough for the opening animation to end; a test that needs the overlay half
    // open calls ShowCard itself.
    void Open(const char* card) {
        CardInfosUI::ShowCard(Card(card), 0);
        RunFrames(60);
    }
    bool MainButtonShown() const { return CardInfosUI::MainButtonObject()->ActiveSelf(); }
    float BackdropAlpha() const { return overlay->GetObject().Get<Image>()->color.a; }

    CardInfosUI* overlay = nullptr;
};

TEST_F(CardInfosUITest, ShowsTheCardsPowersAndAbilityAndClosesByItsButton) {
    EXPECT_FALSE(CardInfosUI::IsVisible());
    Open("Icy");
    ASSERT_TRUE(CardInfosUI::IsVisible());
    EXPECT_EQ(overlay->realPowerTxt->Text(), "39");
    EXPECT_EQ(overlay->purePowerTxt->Text(), "26");
    EXPECT_TRUE(overlay->abilityInfo.container->ActiveSelf());
    EXPECT_FALSE(overlay->perkInfo.container->ActiveSelf());
    // The title's entry follows the display name "Chill Breeze", not the asset name Frost or the
    // guid.
    EXPECT_EQ(overlay->abilityInfo.title->StringReference()->Entry(), "ability-chill-breeze");
    EXPECT_EQ(overlay->abilityInfo.description->StringReference()->Entry(), "ability-chill-description");
    // No button was set with SetButton, so the main one stays hidden.
    EXPECT_FALSE(MainButtonShown());
    EXPECT_GT(BackdropAlpha(), 0.5f);
    EXPECT_EQ(overlay->buttonsCg->alpha, 1);

    Tap(overlay->closeBtn->GetObject());
    EXPECT_FALSE(CardInfosUI::IsVisible());
}

TEST_F(CardInfosUITest, ACardWithoutAbilityShowsNeitherBlock) {
    Open("Plain");
    EXPECT_FALSE(overlay->abilityInfo.container->ActiveSelf());
    EXPECT_FALSE(overlay->perkInfo.container->ActiveSelf());
}

TEST_F(CardInfosUITest, TheMainButtonServesOneOpeningAndRunsItsActionAfterClosing) {
    int equipped = 0;
    // Starts as true, so the check below passes only if the action really ran and found the
    // overlay closed.
    bool visibleDuringAction = true;
    CardInfosUI::SetButton(CardInfosUI::ButtonType::Red, LocalizedString("CardDetails", "realPower"), [&] {
        ++equipped;
        visibleDuringAction = CardInfosUI::IsVisible();
    });
    Open("Icy");
    ASSERT_TRUE(MainButtonShown());
    Tap(*CardInfosUI::MainButtonObject());
    EXPECT_EQ(equipped, 1);
    EXPECT_FALSE(visibleDuringAction);
    EXPECT_FALSE(CardInfosUI::IsVisible());

    // Opened again without another SetButton: the first opening used the button up.
    Open("Icy");
    EXPECT_FALSE(MainButtonShown());
}

TEST_F(CardInfosUITest, ClosingMidOpeningLeavesItHiddenAndTheNextOpeningStartsFolded) {
    CardInfosUI::ShowCard(Card("Icy"), 0);
    // Five frames leave the opening animation half done. The sixty after the close would give any
    // leftover part of it time to bring the overlay back.
    RunFrames(5);
    CardInfosUI::CloseUI();
    RunFrames(60);
    EXPECT_FALSE(CardInfosUI::IsVisible());

    CardInfosUI::ShowCard(Card("Plain"), 0);
    // Read before any frame has run: ShowCard itself must put the backdrop and the section back to
    // zero, whatever the broken-off opening left behind.
    EXPECT_EQ(BackdropAlpha(), 0);
    EXPECT_EQ(overlay->infoSectionTrans->transform.LocalScale(), glm::vec3(0));
    RunFrames(60);
    EXPECT_EQ(overlay->infoSectionTrans->transform.LocalScale(), glm::vec3(1));
}

TEST_F(CardInfosUITest, TheCloseButtonCanBeHeldOffUntilTheNextOpening) {
    Open("Icy");
    CardInfosUI::DisableCloseButton();
    Tap(overlay->closeBtn->GetObject());
    EXPECT_TRUE(CardInfosUI::IsVisible());
    // Holding off the button blocks taps alone; closing from code still works, and the next
    // ShowCard makes the button react again.
    CardInfosUI::CloseUI();
    Open("Icy");
    Tap(overlay->closeBtn->GetObject());
    EXPECT_FALSE(CardInfosUI::IsVisible());
}

}  // namespace

#include "packs/shop/shop_tutorial.h"

#include <gtest/gtest.h>

#include "core/saves/sections/player_save.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/event_system.h"
#include "packs/shop/shop_fixture.h"
#include "packs/shop/shop_ui.h"
#include "support/hint_hand.h"
#include "support/ui_fixture.h"
#include "ui/tutorial/virtual_hand.h"

namespace {

/// The shop with its hint and a hint hand on a screen that a finger presses.
class ShopTutorialTest : public ShopTest {
protected:
    void OpenWith(int money, bool tutorialDone, bool anotherGuideShowsTheHand = false) {
        Open(
            [&](SaveLoadManager& store) {
                store.playerSave.SetCurrency(*CurrencyManager::GetCurrency<::Money>(), money, false);
                if (tutorialDone) store.playerSave.CompleteTutorial();
            },
            [this, anotherGuideShowsTheHand] {
                RunUiPasses(*world, this);
                virtualHand = &AddHintHand();
                // Another guide shows the hand as the shop is entered, before the hint hears of it.
                if (anotherGuideShowsTheHand) shop->OnEnter.Add(virtualHand, [hand = virtualHand] { hand->Show(); });
                tutorial = &ui->GetObject().Add<ShopTutorial>();
            });
    }

    bool HandShown() const { return ::HandShown(*virtualHand); }
    glm::vec2 HandAt() const { return ::HandAt(*virtualHand); }
    static glm::vec2 Centre(const Button& button) { return EventSystem::ScreenCentre(button.GetObject()); }

    ShopTutorial* tutorial = nullptr;
    VirtualHand* virtualHand = nullptr;
};

TEST_F(ShopTutorialTest, TheHandTapsTheButtonToPressUntilThePlayerTouches) {
    for (const int money : {500, 0}) {
        SCOPED_TRACE(testing::Message() << money << " Money");
        OpenWith(money, false);
        RunSeconds(0.5f);
        ASSERT_TRUE(HandShown());
        const Button& expected = money ? *buy : *play;
        EXPECT_NEAR(glm::distance(HandAt(), Centre(expected)), 0, 1);

        // A finger on the screen hides the hand until it lifts.
        Input::QueuePointer(Input::PointerEvent::Kind::Down, {20, 1100});
        RunSeconds(0.3f);
        EXPECT_FALSE(HandShown());
        Input::QueuePointer(Input::PointerEvent::Kind::Up, {20, 1100});
        RunSeconds(0.5f);
        EXPECT_TRUE(HandShown());

        // Leaving the shop ends the hint.
        Leave();
        RunSeconds(0.5f);
        EXPECT_FALSE(HandShown());
    }
}

TEST_F(ShopTutorialTest, AfterTheTutorialTheHintRemovesItselfOnTheNextEntry) {
    OpenWith(500, true);
    RunSeconds(0.5f);
    EXPECT_FALSE(HandShown());
    EXPECT_EQ(ui->GetObject().Get<ShopTutorial>(), nullptr);
}

// After a restart the trophy road's guide may show the hand on the same first entry: going, the hint leaves it.
TEST_F(ShopTutorialTest, AfterTheTutorialTheHintLeavesTheHandOfAnotherGuide) {
    OpenWith(500, true, true);
    RunSeconds(0.5f);
    EXPECT_EQ(ui->GetObject().Get<ShopTutorial>(), nullptr);
    EXPECT_TRUE(HandShown());
}

}  // namespace

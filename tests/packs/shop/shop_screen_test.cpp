/*
 * Checks what the player sees of the shop: the first-visit money, the glowing buttons, the doors,
 * the neon sign and the hit timeline. Each test sets up the save in Open's first callback, before
 * the scene is built, then runs frames or seconds and reads the objects the fixture points to.
 * Tests with a table of cases call Open again for each row.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <numeric>

#include "core/states/game_state_manager.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_object.h"
#include "packs/shop/hit_distribution_display.h"
#include "packs/shop/neon_light_flicker.h"
#include "packs/shop/shop_fixture.h"
#include "packs/shop/shop_ui.h"
#include "packs/shop/shop_window.h"
#include "ui/tab_bar/tab_bar.h"

namespace {

// A balance above 125, such as the 500 used below, keeps the first-visit top-up from changing the
// money.
void Give(SaveLoadManager& store, int money) {
    store.playerSave.SetCurrency(*CurrencyManager::GetCurrency<::Money>(), money, false);
}

/// The turn of a door about the up axis, in degrees, signed.
float Swing(const Object& glass) {
    // For a turn about the up axis y is the sine and w the cosine of half the angle, hence the
    // doubling. At -120 degrees y is -0.866 and w is 0.5, so atan2 gives -60 and the result is
    // -120.
    const glm::quat rotation = glass.transform.LocalRotation();
    return glm::degrees(2 * std::atan2(rotation.y, rotation.w));
}

TEST_F(ShopTest, AFirstVisitTopsMoneyUpTo125Once) {
    struct Case {
        int money;
        bool tutorialDone;
        int counter;
        int after;
    };
    // The top-up needs less than 125 Money, an unfinished tutorial and a counter of 0, all
    // together. So 124 rises to 125 and 130 stays, while the last two rows stay at 0, one because
    // of the tutorial and one because of the counter.
    for (const Case& c : {Case{0, false, 0, 125}, Case{124, false, 0, 125}, Case{130, false, 0, 130},
                          Case{0, true, 0, 0}, Case{0, false, 1, 0}}) {
        std::vector<int> announced;
        // Listening starts before Open, so an announcement made in the first frame is caught too.
        // The listener holds `announced` by reference and must be removed before the row ends.
        ShopUI::OnCohorixMoneyChanged.Add(this, [&](const Currency&, int amount) { announced.push_back(amount); });
        Open([&](SaveLoadManager& store) {
            Give(store, c.money);
            if (c.tutorialDone) store.playerSave.CompleteTutorial();
            store.collectionSave.hitTimelineCounter = c.counter;
        });
        RunSeconds(1.5f);
        ShopUI::OnCohorixMoneyChanged.RemoveAll(this);
        SCOPED_TRACE(testing::Message() << c.money << " Money, counter " << c.counter);
        EXPECT_EQ(Money(), c.after);
        // The announced amount is the new balance, not the difference: going from 124 to 125
        // announces 125. A single element also means a single announcement.
        EXPECT_EQ(announced, c.after != c.money ? std::vector<int>{125} : std::vector<int>{});
    }
}

TEST_F(ShopTest, TheButtonThePlayerShouldPressGlows) {
    struct Case {
        int money;
        bool tutorialDone;
        bool canBuy, buyGlows, playGlows, playShown;
    };
    // 125 after the top-up covers the 50 of pack A; with the tutorial done there is no top-up.
    for (const Case& c : {Case{0, false, true, true, false, false}, Case{20, true, false, false, true, true},
                          Case{80, true, true, true, false, true}}) {
        Open([&](SaveLoadManager& store) {
            Give(store, c.money);
            if (c.tutorialDone) store.playerSave.CompleteTutorial();
        });
        RunSeconds(1.5f);
        SCOPED_TRACE(testing::Message() << c.money << " Money");
        EXPECT_EQ(ui->CanBuy(), c.canBuy);
        EXPECT_EQ(buy->Interactable(), c.canBuy);
        EXPECT_EQ(buyGlow->ActiveSelf(), c.buyGlows);
        EXPECT_EQ(playGlow->ActiveSelf(), c.playGlows);
        EXPECT_EQ(play->GetObject().ActiveSelf(), c.playShown);
        EXPECT_EQ(price->Text(), "50");
    }
}

TEST_F(ShopTest, TheDoorsOpenAtOnceAtStartUpCloseAfterLeavingAndReopenLateOnReturn) {
    Open([](SaveLoadManager& store) { Give(store, 500); });
    // The first opening has no wait: 1.05 s are enough for the full 120 degrees, less than the 1.5
    // s that a later entry waits before the doors even move.
    RunSeconds(1.05f);
    EXPECT_NEAR(Swing(*window->leftGlass), 120, 0.1f);
    EXPECT_NEAR(Swing(*window->rightGlass), -120, 0.1f);

    Leave();
    RunSeconds(2.9f);
    EXPECT_NEAR(Swing(*window->leftGlass), 120, 0.1f) << "still open within the close delay";
    RunSeconds(1.5f);
    EXPECT_NEAR(Swing(*window->leftGlass), 0, 0.1f);
    EXPECT_NEAR(Swing(*window->rightGlass), 0, 0.1f);

    ComeBack();
    RunSeconds(1.4f);
    EXPECT_NEAR(Swing(*window->leftGlass), 0, 0.1f) << "the doors wait 1.5 s when the shop is entered again";
    RunSeconds(1.2f);
    EXPECT_NEAR(Swing(*window->leftGlass), 120, 0.1f);
}

TEST_F(ShopTest, TheSignFlickersWhileInTheShopAndIsRestoredWhenLeft) {
    Open([](SaveLoadManager& store) { Give(store, 500); });
    const glm::vec4 authored{1, 0.4f, 0.8f, 1};
    float darkest = 1;
    // Sampled frame by frame, since one run of 30 frames would show only the end, when the sign is
    // lit again, and miss the dip.
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames(1);
        darkest = std::min(darkest, neon->Intensity());
    }
    // The first series is two flicks of at most 0.15 s each: the sign has dimmed and is lit again.
    EXPECT_LT(darkest, 0.5f);
    EXPECT_FLOAT_EQ(neon->Intensity(), 1);
    EXPECT_EQ(letters->color, authored);

    // At full dark the letters keep half their colour, opaque.
    neon->SetIntensity(0);
    EXPECT_NEAR(letters->color.r, authored.r * 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(letters->color.a, 1);

    // The sign was set fully dark just above, so leaving has to bring the authored colour back
    // rather than find it in place.
    Leave();
    EXPECT_EQ(letters->color, authored);
    EXPECT_FALSE(neon->Enabled());
    RunSeconds(12);
    EXPECT_EQ(letters->color, authored) << "no flick once the shop is left";
}

TEST_F(ShopTest, TheDesignersHitTimelineShowsAroundTheCounterWhileTheShopIsTheState) {
    HitDistributionDisplay* display = nullptr;
    Open(
        [](SaveLoadManager& store) {
            store.collectionSave.hitPacks = {1, 5, 9, 13, 19, 40};
            store.collectionSave.hitTimelineCounter = 3;
        },
        [&] {
            Object::Create("Tab Bar").Add<TabBarTool::TabBar>();
            Object& canvas = Object::Create("Timeline Canvas");
            canvas.Add<Canvas>();
            display = &AddRect(canvas, "Hit Timeline", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})
                           .Add<HitDistributionDisplay>();
            display->displayEnabled = true;
        });
    RunFrames(1);
    std::vector<int> firstFifteen(15);
    std::iota(firstFifteen.begin(), firstFifteen.end(), 0);
    EXPECT_EQ(display->ShownPositions(), firstFifteen);
    // Squares and numbers come in the order of the positions, and the window starts at 0 here, so
    // an index is also a position in the schedule.
    const std::vector<Image*> boxes = display->GetObject().GetAllInChildren<Image>();
    const std::vector<Label*> numbers = display->GetObject().GetAllInChildren<Label>();
    ASSERT_EQ(boxes.size(), 15u);
    EXPECT_EQ(numbers[7]->Text(), "7");
    EXPECT_EQ(boxes[3]->color, (glm::vec4{1, 0.8f, 0, 0.3f})) << "the current pack";
    EXPECT_EQ(boxes[4]->color, (glm::vec4{0, 0, 0, 0.2f}));
    EXPECT_EQ(numbers[5]->color, (glm::vec4{1, 0, 0, 1})) << "a hit pack";
    EXPECT_EQ(numbers[6]->color, (glm::vec4{1, 1, 1, 1}));
    // Fifteen squares of 100 and gaps of 10, centred on the canvas's width, a tenth of its height down.
    const Rect canvas = display->GetObject().transform.LocalRect();
    const RectLayout& first = boxes[0]->GetObject().transform.Layout();
    EXPECT_FLOAT_EQ(first.anchoredPosition.x, (canvas.size.x - 1650) / 2);
    EXPECT_FLOAT_EQ(first.anchoredPosition.y, -0.1f * canvas.size.y);

    // The last scheduled hit is 40, so a full window of fifteen ends there and starts at 40 - 14 =
    // 26.
    SaveLoadManager::Instance().collectionSave.hitTimelineCounter = 38;
    RunFrames(1);
    EXPECT_EQ(display->ShownPositions().front(), 26);
    EXPECT_EQ(display->ShownPositions().back(), 40) << "the window stays full at the end of the schedule";

    Leave();
    RunFrames(1);
    EXPECT_TRUE(display->ShownPositions().empty()) << "outside the shop";
    ComeBack();
    RunFrames(1);
    EXPECT_EQ(display->ShownPositions().size(), 15u);
    display->displayEnabled = false;
    RunFrames(1);
    EXPECT_TRUE(display->ShownPositions().empty());
    EXPECT_TRUE(display->GetObject().GetAllInChildren<Image>().empty()) << "nothing drawn";
    // Enabled again first, so that only the emptied schedule can account for the empty display.
    display->displayEnabled = true;
    SaveLoadManager::Instance().collectionSave.hitPacks.clear();
    RunFrames(1);
    EXPECT_TRUE(display->ShownPositions().empty()) << "no schedule yet";
}

}  // namespace

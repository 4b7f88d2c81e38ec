/*
 * Opens the shop with a top bar on its own canvas, then leaves and comes back, checking that the
 * counters, the level bar and the band's touch blocking follow the shop's state.
 */
#include "ui/counters/home_top_bar.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "packs/shop/shop_fixture.h"
#include "ui/counters/currency_ui.h"
#include "ui/level/player_level_ui.h"

namespace {

class HomeTopBarTest : public ShopTest {
protected:
    void OpenWithTopBar() {
        Open({}, [] {
            Object& canvas = Object::Create("Top");
            canvas.Add<Canvas>();
            MakeHomeTopBar(canvas, 10);
        });
    }
    std::vector<CurrencyUI*> Counters() const {
        return world->ActiveScene().Find("Top")->GetAllInChildren<CurrencyUI>(true);
    }
};

TEST_F(HomeTopBarTest, TheCountersAndTheLevelBarShowWhileTheShopIsTheState) {
    OpenWithTopBar();
    // These pointers are read again after leaving and coming back, so the counters have to outlive
    // the shop's state.
    const std::vector<CurrencyUI*> counters = Counters();
    ASSERT_EQ(counters.size(), 2u);
    for (CurrencyUI* counter : counters) EXPECT_TRUE(counter->Active());
    EXPECT_TRUE(PlayerLevelUI::Instance()->Active());
    EXPECT_EQ(counters.front()->DisplayedValue(), Money());

    Leave();
    // Hiding takes time, so half a second is run before the check; after ComeBack the counters
    // must be active at once, with no such wait.
    RunSeconds(0.5f);
    for (CurrencyUI* counter : counters) EXPECT_FALSE(counter->Active());
    EXPECT_FALSE(PlayerLevelUI::Instance()->Active());
    ComeBack();
    for (CurrencyUI* counter : counters) EXPECT_TRUE(counter->Active());
}

// Faded out with the shop, the band must not swallow the touches meant for the next screen's controls under it.
TEST_F(HomeTopBarTest, TheBandBlocksTouchesOnlyWhileItShows) {
    OpenWithTopBar();
    Object* band = world->ActiveScene().Find("Top/TopBar/Band");
    ASSERT_NE(band, nullptr);
    // Held by reference, so each later check reads the group's present state.
    const CanvasGroup& group = *band->Get<CanvasGroup>();
    RunSeconds(0.5f);
    EXPECT_TRUE(group.blocksRaycasts);
    Leave();
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(group.alpha, 0);
    EXPECT_FALSE(group.blocksRaycasts);
    ComeBack();
    RunSeconds(0.5f);
    EXPECT_TRUE(group.blocksRaycasts);
}

}  // namespace

/*
 * Checks that the pool progress bar counts found hits, marks the next slot and appears only on the
 * Home tab while the shop is up. The first fixture drives the bar directly, through the
 * collection's rules, the save and the tab event. The second opens a whole shop, leaves it and
 * comes back, to see the bar follow the shop's state and the selected tab together.
 */
#include <gtest/gtest.h>

#include "collection/collection_fixture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "packs/shop/shop_fixture.h"
#include "support/ui_fixture.h"
#include "ui/info/pack_pool_progress_bar_ui.h"
#include "ui/info/pack_pool_progress_bar_view.h"
#include "ui/kit/bars.h"
#include "ui/progression_map/checkpoints.h"
#include "ui/tab_bar/tab.h"
#include "ui/tab_bar/tab_bar.h"
#include "ui/tab_bar/tab_bar_view.h"

namespace {

/// The bar over the fixture's pools (three hits each), with one slot more than a pool needs.
class PackPoolProgressBarTest : public CollectionTest {
protected:
    void SetUp() override {
        CollectionTest::SetUp();
        RunUiPasses(world, this);
        world.Build([this] {
            Object& canvas = Object::Create("Canvas");
            canvas.Add<Canvas>();
            bar = &MakePackPoolProgressBarUI(canvas, Anchor::Top, {0, -400}, 4);
        });
    }

    /// "a" found, "c" the next one, "-" neither, per slot.
    std::string Slots() const {
        std::string states;
        // The glow is asked first, so a glowing slot reads as 'c' even when its active part is on
        // as well.
        for (const auto& slot : bar->cards)
            states += slot->glow->ActiveSelf() ? 'c' : slot->activeUI->ActiveSelf() ? 'a' : '-';
        return states;
    }

    ProgressionShop::PackPoolProgressBarUI* bar = nullptr;
};

TEST_F(PackPoolProgressBarTest, CountsTheCurrentPoolsHitsAndShowsOnlyOnTheHomeTab) {
    EXPECT_FALSE(bar->GetObject().ActiveSelf());
    Rules().AddCardToGlobalCollection(Card("H1"));
    Rules().AddCardToGlobalCollection(Card("H2"));
    TabBarTool::TabBar::OnTabSelected(TabBarTool::Tab::Home);
    EXPECT_TRUE(bar->GetObject().ActiveSelf());
    // Two of the pool's three hits are found, so the bar stands at 2/3, the third slot is next and
    // the spare fourth is neither.
    EXPECT_NEAR(bar->progressionBar->Progress(), 2.f / 3, 1e-6);
    EXPECT_EQ(Slots(), "aac-");
    EXPECT_FALSE(bar->endLockedUI->ActiveSelf());

    Rules().AddCardToGlobalCollection(Card("H3"));
    // The tab does not change here, so the test asks for the refresh itself.
    bar->UpdateUI();
    EXPECT_EQ(bar->progressionBar->Progress(), 1);
    // With all three hits found, the mark of the next one moves to the spare fourth slot.
    EXPECT_EQ(Slots(), "aaac");

    TabBarTool::TabBar::OnTabSelected(TabBarTool::Tab::Shop);
    EXPECT_FALSE(bar->GetObject().ActiveSelf());
}

TEST_F(PackPoolProgressBarTest, OnTheLastPoolTheNextBadgeIsLockedAndComingSoon) {
    save.currentSetIndex = 1;
    save.currentPackPoolIndex = 0;
    bar->SetActive(true);
    EXPECT_TRUE(bar->endLockedUI->ActiveSelf());
    EXPECT_EQ(bar->endBadgeImage->sprite, nullptr);
    // Nothing of this pool has been found yet, so the first slot is already the next one.
    EXPECT_EQ(Slots(), "c---");
}

/// The bar on the home screen of the shop fixture, which leaves for a state of its own.
class PackPoolProgressBarInShopTest : public ShopTest {};

TEST_F(PackPoolProgressBarInShopTest, ComesWithTheShopAndGoesWhenTheShopIsLeft) {
    ProgressionShop::PackPoolProgressBarUI* bar = nullptr;
    Open({}, [&bar] {
        Object& canvas = Object::Create("Canvas");
        canvas.Add<Canvas>();
        bar = &MakePackPoolProgressBarUI(canvas, Anchor::Bottom, {0, 300}, 6);
    });
    // The builder passed to Open has to have run by now; a null pointer stops the test here,
    // before it is used.
    ASSERT_NE(bar, nullptr);
    Leave();
    EXPECT_FALSE(bar->GetObject().ActiveSelf()) << "no pack opening under the Home tab's bar";
    ComeBack();
    EXPECT_TRUE(bar->GetObject().ActiveSelf());
}

TEST_F(PackPoolProgressBarInShopTest, ComingBackToAnotherTabNeverShowsIt) {
    ProgressionShop::PackPoolProgressBarUI* bar = nullptr;
    TabBarTool::TabBar* tabs = nullptr;
    Open({}, [&bar, &tabs] {
        Object& canvas = Object::Create("Canvas");
        canvas.Add<Canvas>();
        bar = &MakePackPoolProgressBarUI(canvas, Anchor::Bottom, {0, 300}, 6);
        tabs = &TabBarTool::BuildTabBar(canvas);
    });
    // Chosen before leaving, so the shop comes back to a tab other than Home.
    tabs->SelectTab(TabBarTool::Tab::Shop);
    Leave();
    bool shownAtInit = false;
    // Looks at the bar while the shop starts up again, because a bar shown and then hidden within
    // ComeBack would pass the check made after it.
    shop->OnInit.Add(this, [&] { shownAtInit = bar->GetObject().ActiveSelf(); });
    ComeBack();
    // The listener refers to local variables of this test, so it must go before they do.
    shop->OnInit.RemoveAll(this);
    EXPECT_FALSE(shownAtInit);
    EXPECT_FALSE(bar->GetObject().ActiveSelf());
}

}  // namespace

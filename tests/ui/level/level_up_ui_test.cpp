/*
 * Opens the level-up popup with a reward of five gems, presses its buttons and reads two results:
 * the gem balance and the flags handed to the close callback. OpenForLevel runs the clock past the
 * opening, and the tests wait HideSeconds after a press before they judge the outcome.
 */
#include "ui/level/level_up_ui.h"

#include <gtest/gtest.h>

#include <vector>

#include "collection/currencies/currency.h"
#include "collection/currencies/currency_manager.h"
#include "collection/economy/economy.h"
#include "engine/ui/canvas.h"
#include "liveops/ads/ads_service_fixture.h"
#include "ui/level/level_up_ui_view.h"

namespace {

constexpr float ShowSeconds = 0.6f, HideSeconds = 0.4f;

/// The level-up popup over the shipped data, with the ads service and its simulated videos.
class LevelUpUITest : public AdsServiceTest {
protected:
    LevelUpUITest() {
        StartEconomy();
        Start(Returning);
        world.Build([this] {
            Object& canvas = Object::Create("Canvas");
            canvas.Add<Canvas>();
            popup = &MakeLevelUpUI(canvas, 300);
        });
    }

    const Currency& Gems() const { return *CurrencyManager::GetCurrency<Gem>(); }
    int GemBalance() { return Player().GetCurrency(Gems()); }
    void OpenForLevel(int level) {
        // Flags are appended, so the list tells how often the callback ran as well as what it was
        // told.
        popup->OnLevelUp({&Gems(), 5}, level, [this](bool rvSeen) { closed.push_back(rvSeen); });
        RunSeconds(ShowSeconds);
    }
    bool Shows(const char* name) { return Find(name) && Find(name)->ActiveInHierarchy(); }

    LevelUpUI* popup = nullptr;
    std::vector<bool> closed;
};

TEST_F(LevelUpUITest, WithoutAVideoItOffersOnlyContinueAndCallsBackOnceHoweverOftenPressed) {
    OpenForLevel(3);
    // With a video ready the popup would offer it, so this case can only be checked while none has
    // loaded.
    if (Ads().RewardedAvailable()) GTEST_SKIP() << "a video was ready at once";
    EXPECT_TRUE(Shows("ContinueButton"));
    EXPECT_FALSE(Shows("VideoButton"));
    Tap("ContinueButton");
    // Falls within the hide time of the first press; a second callback would add another entry to
    // the list.
    Tap("ContinueButton");
    RunSeconds(HideSeconds);
    EXPECT_EQ(closed, std::vector<bool>{false});
    EXPECT_FALSE(popup->GetObject().ActiveSelf());
}

TEST_F(LevelUpUITest, AWatchedVideoPaysTheGemsAgainAndSaysSoAndNoThanksIsAlwaysThere) {
    ASSERT_TRUE(WaitForVideo());
    // Read before the popup opens, so the later difference of exactly 5 shows that opening it pays
    // nothing by itself.
    const int before = GemBalance();
    OpenForLevel(4);
    EXPECT_TRUE(Shows("VideoButton"));
    EXPECT_TRUE(Shows("NoThanksButton")) << "a way on without the video";
    Tap("VideoButton");
    RunFrames(1);
    Tap("grant-reward-button");
    RunFrames(3);
    RunSeconds(HideSeconds);
    EXPECT_EQ(GemBalance(), before + 5);
    EXPECT_EQ(closed, std::vector<bool>{true});

    ASSERT_TRUE(WaitForVideo());
    OpenForLevel(5);
    Tap("NoThanksButton");
    RunSeconds(HideSeconds);
    EXPECT_EQ(GemBalance(), before + 5);
    EXPECT_EQ((closed), (std::vector<bool>{true, false}));
}

}  // namespace

/*
 * Plays the double-reward and super-pack offers from popup to payout through the same buttons a
 * player taps. An offer shows its popup, the confirm button opens the ad page, and the page button
 * tapped there decides whether the video counts as paid. Results are read from the saved currency
 * or from a log of pack calls, which the fixture collects through the static Reward hooks. A test
 * waits for a ready video before it plays one.
 */
#include <gtest/gtest.h>

#include "collection/catalogue/card_pack_data.h"
#include "collection/catalogue/pack_pool.h"
#include "collection/currencies/currency.h"
#include "collection/currencies/currency_manager.h"
#include "collection/economy/economy.h"
#include "collection/rewards/reward_kinds.h"
#include "collection/unlock/pack_pool_util.h"
#include "liveops/ads/ads_service_fixture.h"
#include "liveops/ads/offers_scene.h"
#include "liveops/ads/rv_double_reward.h"
#include "liveops/ads/rv_trophy_road_superpack.h"
#include "support/game_shaders.h"

using namespace Advertising;

namespace {

// How long a popup is given to open before one of its buttons is tapped.
constexpr float PopupSeconds = 1.3f;

/// The game's offers with the popup window over the shipped catalogue, played by tapping.
class RvOffersTest : public AdsServiceTest {
protected:
    GameShaders shaders;  // the popups draw their rewards with the game's materials
    std::vector<std::string> packs;

    // The order matters: the hooks are in place before anything can grant a reward, and the offers
    // scene is built last, once the save store and ads service are awake.
    RvOffersTest() {
        StartEconomy();
        Reward::links = {};
        Reward::links.addPack = [this](const CardPackData& pack) { packs.push_back("add " + pack.guid); };
        Reward::links.removePack = [this](const CardPackData& pack) { packs.push_back("remove " + pack.guid); };
        Reward::links.unpackPack = [this](const CardPackData& pack) { packs.push_back("open " + pack.guid); };
        Start(Returning);
        world.Build(BuildOffersScene);
    }

    // The hooks are static and capture this fixture, so they are emptied before packs goes away.
    ~RvOffersTest() override { Reward::links = {}; }

    // The leading :: picks the currency type, since inside the class the plain name means this
    // method.
    int Money() { return Player().GetCurrency(*CurrencyManager::GetCurrency<::Money>()); }

    // Pays the coins before the popup sees them. The popup therefore starts from a reward already
    // granted, and a paid video adds the same amount once more.
    std::shared_ptr<Reward> AppliedCoins(int amount) {
        auto coins = std::make_shared<CurrencyReward>(CurrencyManager::GetCurrency<::Money>(), amount);
        coins->Apply();
        return coins;
    }

    /// Presses the popup's video button and then a button of the ad page.
    void WatchFromPopup(const char* pageButton) {
        RunSeconds(PopupSeconds);
        Tap("ConfirmButton");
        // The ad page gets one frame to appear before its button is tapped, and three more run so
        // the outcome can reach the offer before the caller checks it.
        RunFrames(1);
        Tap(pageButton);
        RunFrames(3);
    }
};

// Both rewards are paid up front, 10 + 100 = 110. The video belongs to the first popup, so it adds
// 10 and gives 120; adding 100 would mean the outcome went to the wrong offer.
TEST_F(RvOffersTest, WithTwoPopupsQueuedTheVideoDoublesTheRewardOfThePopupPressed) {
    ASSERT_TRUE(WaitForVideo());
    const int before = Money();
    RVDoubleReward& doubling = *RVDoubleReward::Instance();
    doubling.ShowRewardPopup(AppliedCoins(10));
    doubling.ShowRewardPopup(AppliedCoins(100));
    EXPECT_EQ(Money(), before + 110);

    WatchFromPopup("grant-reward-button");
    EXPECT_EQ(Money(), before + 120);

    // The second popup: no thanks keeps its reward as it was, once.
    RunSeconds(PopupSeconds);
    Tap("NoThanksButton");
    RunSeconds(1);
    EXPECT_EQ(Money(), before + 120);
    EXPECT_EQ(doubling.OpenOffers(), 1u);
}

// Closing the page early leaves the 10 as it was. The second round adds 20 without a video, so the
// total is 30 and no offer stays open.
TEST_F(RvOffersTest, AVideoClosedEarlyOrMissingPaysTheRewardOnlyOnce) {
    ASSERT_TRUE(WaitForVideo());
    const int before = Money();
    RVDoubleReward::Instance()->ShowRewardPopup(AppliedCoins(10));
    WatchFromPopup("close-button");
    EXPECT_EQ(Money(), before + 10);
    EXPECT_EQ(RVDoubleReward::Instance()->OpenOffers(), 0u);

    // Offered while a video was ready, pressed once it was gone: the offer still settles, with the reward as it was.
    ASSERT_TRUE(WaitForVideo());
    RVDoubleReward::Instance()->ShowRewardPopup(AppliedCoins(20));
    Ads().TryToShowRewardedAd(RewardedVideo::GetFreePack);  // someone else takes the ready video
    RunFrames(1);
    Tap("close-button");
    RunSeconds(PopupSeconds);
    Tap("ConfirmButton");
    RunFrames(2);
    EXPECT_EQ(Money(), before + 30);
    EXPECT_EQ(RVDoubleReward::Instance()->OpenOffers(), 0u);
}

// An unpaid video must leave the pack log empty, and the offer must still work when shown again. A
// paid one adds the pack, removes it and opens it, in that order.
TEST_F(RvOffersTest, TheTrophyRoadOfferOpensTheCurrentPoolsSuperPackOnlyForAPaidVideo) {
    const PackPool* pool = PackPoolUtil::CurrentPackPool();
    ASSERT_TRUE(pool && pool->superPack);
    const std::string super = pool->superPack->guid;

    ASSERT_TRUE(WaitForVideo());
    RVTrophyRoadSuperpack::Instance()->ShowRewardPopup();
    WatchFromPopup("close-button");
    EXPECT_TRUE(packs.empty());

    ASSERT_TRUE(WaitForVideo());
    RVTrophyRoadSuperpack::Instance()->ShowRewardPopup();
    WatchFromPopup("grant-reward-button");
    EXPECT_EQ(packs, (std::vector<std::string>{"add " + super, "remove " + super, "open " + super}));
}

// The offers are destroyed while a popup is still waiting. The event table is reached through
// AdsManager and outlives their scene, so an entry left behind would point to an offer that is
// gone.
TEST_F(RvOffersTest, OffersStopListeningWhenTheirSceneGoes) {
    RVDoubleReward::Instance()->ShowRewardPopup(AppliedCoins(10));
    Destroy(*world.ActiveScene().Find("Offers"));
    RunFrames(1);
    EXPECT_EQ(RVDoubleReward::Instance(), nullptr);
    EXPECT_EQ(RVTrophyRoadSuperpack::Instance(), nullptr);
    EXPECT_FALSE(AdsManager::RewardedVideoEvents().Has(RewardedVideo::DoubleReward));
    EXPECT_FALSE(AdsManager::RewardedVideoEvents().Has(RewardedVideo::TrophyRoadSuperPack));
}

}  // namespace

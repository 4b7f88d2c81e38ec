/*
 * Checks the ready-made popups: rewards, video offers with a countdown, and the lucky spin card.
 * Their calls to the ads service, the game state and the card queue go through static links, which
 * the fixtures replace with lambdas that record each call. A test requests a popup, waits
 * ShowSeconds for its button to take presses, taps it and compares the records. Video results
 * arrive only when a test calls the stored outcome itself.
 */
#include <gtest/gtest.h>

#include "collection/catalogue/card_data.h"
#include "collection/catalogue/card_pack_data.h"
#include "collection/rewards/reward_kinds.h"
#include "core/saves/game_loop_phase.h"
#include "core/states/game_state_manager.h"
#include "ui/popup/modules/timer_module.h"
#include "ui/popup/popup_fixture.h"
#include "ui/popup/popup_strings.h"

namespace {

using UI::Popup::PopupRequestsHelper;

std::string TextOf(const char* entry) { return PopupStrings::Text(entry).GetText(); }

constexpr float ShowSeconds = 1.3f;

/// Videos always ready; what the popups ask of the ads service is written down.
class PopupOfferTest : public PopupTest {
protected:
    // The links are set after the base fixture has woken the store and built the window, and
    // before a test makes its first request.
    void SetUp() override {
        PopupTest::SetUp();
        auto& links = PopupRequestsHelper::links;
        // Reads the flag at each call, so a test can take the video away between two requests.
        links.rewardedAvailable = [this] { return videoReady; };
        links.showRewardedVideo = [this](std::string_view placement, const std::string& key) {
            shownVideos.emplace_back(placement);
            videoKeys.push_back(key);
        };
        links.rewardedVideoSuggested = [this](std::string_view placement) { suggested.emplace_back(placement); };
        // Uses the amount as the key, so that rewards of 50 and 70 can be told apart in videoKeys.
        links.doubleRewardKey = [](const Reward& reward) { return std::to_string(reward.Amount()); };
        // Keeps the callback instead of running it, which lets a test look at the state between
        // the press and the video's result.
        links.onNextRewardedOutcome = [this](std::string_view, std::function<void(bool)> outcome) {
            pendingOutcome = std::move(outcome);
        };
    }
    // These links are static and hold lambdas that capture the fixture or a test's locals, so they
    // must not outlive the test. The base class clears the helper's own links.
    void TearDown() override {
        GameStateManager::links = {};
        Reward::links = {};
        PopupTest::TearDown();
    }

    bool videoReady = true;
    std::vector<std::string> shownVideos, videoKeys, suggested;
    std::function<void(bool)> pendingOutcome;
};

TEST_F(PopupOfferTest, ACurrencyRewardWithAVideoReadyOffersToDoubleItOrToClaimItPlain) {
    PopupRequestsHelper::Reward(std::make_shared<CurrencyReward>(nullptr, 50));
    // Waits in the queue behind the first popup; its different amount shows whose reward a video
    // is asked to double.
    PopupRequestsHelper::Reward(std::make_shared<CurrencyReward>(nullptr, 70));
    RunSeconds(ShowSeconds);
    EXPECT_EQ(Caption("ConfirmButton"), TextOf("reward.double"));
    EXPECT_TRUE(Visible("Icon video"));
    EXPECT_TRUE(Visible("NoThanksButton"));
    EXPECT_EQ(suggested, std::vector<std::string>{"DoubleReward"}) << "reported as the popup is built";

    TapOn("ConfirmButton");
    EXPECT_EQ(shownVideos, std::vector<std::string>{"DoubleReward"});
    RunSeconds(ShowSeconds);
    TapOn("ConfirmButton");
    EXPECT_EQ(videoKeys, (std::vector<std::string>{"50", "70"})) << "each video doubles its own popup's reward";
    EXPECT_FALSE(Shown());
}

TEST_F(PopupOfferTest, ACallerCallbackOrAnotherKindOfRewardOrNoVideoGetsThePlainConfirm) {
    int calledBack = 0;
    auto coins = std::make_shared<CurrencyReward>(nullptr, 50);
    auto gift = std::make_shared<CountingReward>();
    // Built at once on the idle window, while a video is still ready, so it is the callback that
    // rules out the offer here.
    PopupRequestsHelper::Reward(coins, [&calledBack] { ++calledBack; });
    PopupRequestsHelper::Reward(gift);
    // Comes after the first two requests, so that the third, a currency reward without a callback,
    // lacks nothing but the video.
    videoReady = false;
    PopupRequestsHelper::Reward(coins);
    for (int popup = 0; popup < 3; ++popup) {
        RunSeconds(ShowSeconds);
        EXPECT_EQ(Caption("ConfirmButton"), TextOf("collect")) << popup;
        EXPECT_FALSE(Visible("NoThanksButton")) << popup;
        TapOn("ConfirmButton");
        // Checked on each pass: the first popup's button makes the call and the other two must not
        // repeat it.
        EXPECT_EQ(calledBack, 1) << popup;
    }
    EXPECT_EQ(calledBack, 1) << "the challenge match goes on through its callback";
    EXPECT_EQ(gift->claims, 1);
    EXPECT_TRUE(shownVideos.empty());
    EXPECT_TRUE(suggested.empty());
}

TEST_F(PopupOfferTest, AClaimWhileAPackIsBeingOpenedLeavesTheItemQueuedForTheClaimList) {
    auto gift = std::make_shared<CountingReward>();
    // In this phase the button closes the popup without claiming, so the count stays 0 until the
    // same reward is offered again in the Home phase.
    SaveLoadManager::Instance().playerSave.SetGameLoopPhase(GameLoopPhase::Unpack);
    PopupRequestsHelper::Reward(gift);
    RunSeconds(ShowSeconds);
    TapOn("ConfirmButton");
    EXPECT_EQ(gift->claims, 0);

    SaveLoadManager::Instance().playerSave.SetGameLoopPhase(GameLoopPhase::Home);
    PopupRequestsHelper::BuildUpdateReward(gift);
    RunSeconds(ShowSeconds);
    TapOn("ConfirmButton");
    EXPECT_EQ(gift->claims, 1);
}

TEST_F(PopupOfferTest, AVideoOfferClosesItselfAfterTenSecondsRunningItsNoThanksFirst) {
    int nextStates = 0;
    bool shownWhenCalled = false;
    GameStateManager::links.goToNextState = [&] {
        ++nextStates;
        // Noted inside the callback, because by the time the test looks the popup is closed in
        // either order.
        shownWhenCalled = Shown();
    };
    CardPackData pack;
    PopupRequestsHelper::RVSuperPack(pack);
    EXPECT_EQ(suggested, std::vector<std::string>{"GetSuperPack"});
    RunSeconds(ShowSeconds);
    EXPECT_EQ(Find("Seconds").Get<Label>()->Text(), "9");
    TapOn("NoThanksButton");
    EXPECT_EQ(nextStates, 0) << "no thanks appears only 3 s after the main button";
    // Together with the 1.3 s already run this makes 10.3 s, just past the ten second countdown.
    RunSeconds(9);
    EXPECT_EQ(nextStates, 1);
    EXPECT_TRUE(shownWhenCalled) << "a countdown calls back before it closes";
    EXPECT_FALSE(Shown());
}

TEST_F(PopupOfferTest, NoThanksDoesWhatTheCountdownWouldAndTheMainButtonPlaysTheVideo) {
    int nextStates = 0;
    GameStateManager::links.goToNextState = [&] { ++nextStates; };
    CardPackData pack;
    PopupRequestsHelper::RVSuperPack(pack);
    // 4.6 s in all: late enough for the no thanks button to have appeared, and well before the
    // countdown would make the same call.
    RunSeconds(ShowSeconds + 3.3f);
    TapOn("NoThanksButton");
    EXPECT_EQ(nextStates, 1);
    EXPECT_FALSE(Shown());

    PopupRequestsHelper::RVTrophyRoadSuperpack(pack);
    RunSeconds(ShowSeconds);
    TapOn("ConfirmButton");
    EXPECT_EQ(shownVideos, std::vector<std::string>{"TrophyRoadSuperPack"});
    // Still 1 from the first popup: asking for the video does not move the game on by itself.
    EXPECT_EQ(nextStates, 1);
}

/// The lucky spin's card, with one candidate and the single-card queue written down.
class LuckySpinPopupTest : public PopupOfferTest {
protected:
    void SetUp() override {
        PopupOfferTest::SetUp();
        // With a single candidate the won card and a newly drawn one are the same object, so the
        // tests rely on counts and not on which card came.
        Reward::links.luckySpinCandidates = [this](RewardLinks::LuckyCardType) {
            return std::vector<CardData*>{&card};
        };
        Reward::links.enqueueSingleCard = [this](const CardData&) { ++enqueued; };
        Reward::links.addSingleCard = [this](const CardData&) { ++added; };
        Reward::links.unpackCard = [this](const CardData&) { ++opened; };
        won = std::make_shared<LuckySpinCardReward>(RewardLinks::LuckyCardType::Shiny);
        // Applied after the links are in place, so whatever the reward asks of them is answered by
        // this fixture.
        won->Apply();
    }

    CardData card;
    int enqueued = 0, added = 0, opened = 0;
    std::shared_ptr<LuckySpinCardReward> won;
};

TEST_F(LuckySpinPopupTest, AFailedVideoForAnotherCardGivesTheWonCardOnce) {
    PopupRequestsHelper::LuckySpinCardReward(won);
    RunSeconds(ShowSeconds);
    TapOn("ConfirmButton");
    // Stops the test here if no callback was stored, since calling an empty std::function throws.
    ASSERT_TRUE(pendingOutcome);
    EXPECT_EQ(enqueued, 0) << "nothing is queued before the video pays out";
    pendingOutcome(false);
    EXPECT_EQ(enqueued, 0);
    // The won card is opened at once, with no queueing: one added, one opened, none queued.
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(added, 1) << "no second card";
}

TEST_F(LuckySpinPopupTest, APaidOutVideoOpensANewCardAndQueuesTheWonOneBehindIt) {
    PopupRequestsHelper::LuckySpinCardReward(won);
    RunSeconds(ShowSeconds);
    TapOn("ConfirmButton");
    // Two cards are now in play: both are added, the new one is opened and the won one goes to the
    // queue.
    pendingOutcome(true);
    EXPECT_EQ(enqueued, 1);
    EXPECT_EQ(added, 2);
    EXPECT_EQ(opened, 1) << "the new card opens now";
}

}  // namespace

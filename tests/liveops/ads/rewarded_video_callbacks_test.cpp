/*
 * Checks the table that links a rewarded-video offer, meaning a placement with an optional string
 * key, to the callbacks waiting for its outcome. The tests add callbacks under an owner, report an
 * outcome and read the shared log for who heard it and in what order. The result of Report tells
 * whether the offer had an entry at all.
 */
#include "liveops/ads/rewarded_video_callbacks.h"

#include <gmock/gmock.h>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "support/world_fixture.h"

using namespace Advertising;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// A plain owner with no engine object behind it, so its callback stays until it is removed by
// hand.
struct Offer {
    std::vector<std::string>* log;
    std::string name;
    void OnVideo(bool paid) { log->push_back(name + (paid ? " paid" : " unpaid")); }
};

// An owner that lives on an Object, for the case where destroying that object must end the
// callback.
struct Listener : Component {};

class RewardedVideoCallbacksTest : public WorldTest {
protected:
    RewardedVideoCallbacks callbacks;
    std::vector<std::string> log;
};

TEST_F(RewardedVideoCallbacksTest, CallbacksOfAnOfferRunInTheOrderTheyWereAddedAndOnlyForTheirKey) {
    Offer first{&log, "first"}, second{&log, "second"}, other{&log, "other"};
    callbacks.Add({RewardedVideo::IAPRVTimerButton, "bundle-a"}, &first, &Offer::OnVideo);
    callbacks.Add({RewardedVideo::IAPRVTimerButton, "bundle-a"}, &second, &Offer::OnVideo);
    callbacks.Add({RewardedVideo::IAPRVTimerButton, "bundle-b"}, &other, &Offer::OnVideo);
    EXPECT_TRUE(callbacks.Report({RewardedVideo::IAPRVTimerButton, "bundle-a"}, true));
    EXPECT_THAT(log, ElementsAre("first paid", "second paid"));
    EXPECT_FALSE(callbacks.Report(RewardedVideo::IAPRVTimerButton, false));  // the empty key is a key of its own
    EXPECT_THAT(log, ElementsAre("first paid", "second paid"));
}

// The single callback takes the entry with it, so Has turns false. The second Remove and the one
// for a placement that was never added find nothing and change nothing.
TEST_F(RewardedVideoCallbacksTest, AnOfferLosesItsEntryWithItsLastCallbackAndRemovingTwiceIsHarmless) {
    Offer offer{&log, "offer"};
    callbacks.Add(RewardedVideo::LuckySpin, &offer, &Offer::OnVideo);
    EXPECT_TRUE(callbacks.Has(RewardedVideo::LuckySpin));
    callbacks.Remove(RewardedVideo::LuckySpin, &offer, &Offer::OnVideo);
    callbacks.Remove(RewardedVideo::LuckySpin, &offer, &Offer::OnVideo);
    callbacks.Remove(RewardedVideo::SkipMinigame, &offer);
    EXPECT_FALSE(callbacks.Has(RewardedVideo::LuckySpin));
    EXPECT_FALSE(callbacks.Report(RewardedVideo::LuckySpin, true));
    EXPECT_THAT(log, IsEmpty());
}

// Report has to cope with its list shrinking while it runs. The first report logs "once" and
// "later paid"; by the second the first callback is gone, so just "later unpaid" follows.
TEST_F(RewardedVideoCallbacksTest, ACallbackMayRemoveItselfWhileItRunsAndTheOthersStillHearThisOutcome) {
    Offer later{&log, "later"};
    // Serves as an identity only: its address ties Add and Remove together and its value is not
    // read.
    int owner = 0;
    callbacks.Add(RewardedVideo::LuckySpinAnotherCard, &owner, [&](bool) {
        log.push_back("once");
        callbacks.Remove(RewardedVideo::LuckySpinAnotherCard, &owner);
    });
    callbacks.Add(RewardedVideo::LuckySpinAnotherCard, &later, &Offer::OnVideo);
    callbacks.Report(RewardedVideo::LuckySpinAnotherCard, true);
    callbacks.Report(RewardedVideo::LuckySpinAnotherCard, false);
    EXPECT_THAT(log, ElementsAre("once", "later paid", "later unpaid"));
}

TEST_F(RewardedVideoCallbacksTest, ACallbackEndsWithItsObject) {
    Object& holder = Object::Create("Holder");
    Listener& owner = holder.Add<Listener>();
    callbacks.Add(RewardedVideo::GetFreePack, &owner, [&](bool) { log.push_back("heard"); });
    Destroy(holder);
    // The table is checked after a frame has run, not straight after Destroy, and nobody calls
    // Remove.
    world.RunFrame();
    EXPECT_FALSE(callbacks.Has(RewardedVideo::GetFreePack));
    EXPECT_FALSE(callbacks.Report(RewardedVideo::GetFreePack, true));
    EXPECT_THAT(log, IsEmpty());
}

}  // namespace

/*
 * Checks when local notifications are scheduled and cancelled, and what the push client writes
 * down. Each notification has a condition that says whether it applies and in how many hours it
 * fires; the manager asks these conditions when the game loses focus and cancels everything when
 * focus returns. A fake platform stands in for the phone and keeps only a count. The push client
 * is tested apart from this, on a temporary folder without a world.
 */
#include <gmock/gmock.h>

#include "core/saves/save_load_manager.h"
#include "engine/scene/object.h"
#include "liveops/feature_world.h"
#include "liveops/notifications/notifications_manager.h"
#include "liveops/shop/iap_bundle.h"
#include "platform/files/files.h"
#include "platform/services/push_messaging_client.h"

namespace {

using namespace LocalNotifications;
using namespace std::chrono;

/// Counts what the manager asks of the phone.
class FakePlatform final : public INotificationPlatform {
public:
    // Counts into the test's own variable, since the manager takes ownership of the platform and
    // the test still needs to read the number.
    explicit FakePlatform(int& scheduled) : _scheduled(scheduled) {}
    void SendNotification(const NotificationInfo&, bool) override { ++_scheduled; }
    Routine RequestAuthorization() override { co_return; }
    // Sets the count to zero instead of lowering it, as one call has to clear everything scheduled
    // so far.
    void CancelAllNotifications() override { _scheduled = 0; }

private:
    int& _scheduled;
};

class NotificationsTest : public FeatureWorldTest {
protected:
    void SetUp() override {
        FeatureWorldTest::SetUp();
        Write("ScriptableData/IAPSystem/Config/Messages", R"({"type": "PurchasableResultMessages"})");
        Write("ScriptableData/Bundles/Free", R"({"type": "IAPBundle", "guid": "bundle-free", "displayName": "Free",
            "price": {"type": "TimerPrice", "refreshTimeInMinutes": 240}})");
        store = &Wake();
        bundle = Resources::Load<IAPSystem::IAPBundle>("ScriptableData/Bundles/Free");
        bundle->OnAwake();
    }

    /// Starts the bundle's timer with `left` to run, as a claim would have.
    void TimerLeft(UtcTime::duration left) {
        // The previous timer goes first, so each round of a loop starts from a single entry.
        // Enable() comes last because the bundle has to take up the timer just saved.
        store->shopSave.RemoveTimerSave(bundle->guid);
        store->shopSave.AddNewTimerPriceSave(bundle->guid, LongDateTime::FromUtc(clock.UtcNow() + left));
        bundle->Enable();
    }

    SaveLoadManager* store = nullptr;
    IAPSystem::IAPBundle* bundle = nullptr;
};

TEST_F(NotificationsTest, AFreeBundlesNotificationFiresWhenItsTimerEndsInWholeHoursRoundedUp) {
    Conditions::TimerPriceEndedCondition condition;
    condition.timerPriceBundle = bundle;
    bundle->Enable();
    EXPECT_FALSE(condition.IsAvailable()) << "a bundle that can be taken now schedules nothing";
    // The result is the hours part of the time left, plus one if minutes remain: 3 h 20 min gives
    // 3 + 1 = 4 and 2 h stays 2. Forty seconds hold no whole minute and give 0, and whole days do
    // not count, so 25 h gives 1. No frame runs before the check, so the clock stands still and
    // exact hours stay exact.
    for (auto [left, hours] : {std::pair<UtcTime::duration, int>{hours(3) + minutes(20), 4},
                               {hours(2), 2},
                               {seconds(40), 0},
                               {hours(25), 1}}) {
        TimerLeft(left);
        ASSERT_TRUE(condition.IsAvailable());
        EXPECT_EQ(condition.FireTimeInHours(), hours);
    }
}

TEST_F(NotificationsTest, LosingFocusSchedulesTheAvailableNotificationsAndRegainingItCancelsThemAll) {
    std::vector<NotificationInfo> list(2);
    auto always = std::make_unique<Conditions::AlwaysCondition>();
    always->fireTimeInHours = 12;
    list[0].condition = std::move(always);
    auto timer = std::make_unique<Conditions::TimerPriceEndedCondition>();
    // The bundle has no running timer in this test, so it can be taken and this condition does not
    // hold.
    timer->timerPriceBundle = bundle;
    list[1].condition = std::move(timer);
    int scheduled = 0;
    NotificationsManager* manager = nullptr;
    world->Build([&] {
        manager = &Object::Create("Notifications").Add<NotificationsManager>();
        manager->SetPlatform(std::make_unique<FakePlatform>(scheduled));
        manager->notifications = &list;
    });
    // The second round shows that cancelling does not stop later scheduling and that nothing is
    // left over to be counted twice.
    for (int round = 0; round < 2; ++round) {
        manager->OnApplicationFocus(false);
        EXPECT_EQ(scheduled, 1) << "only the always-condition holds while the free bundle can be taken";
        manager->OnApplicationFocus(true);
        EXPECT_EQ(scheduled, 0);
    }
}

TEST(PushMessagingClient, TheRegistrationTokenReachesTheGameButNeverTheRecord) {
    TempFolder data;
    PushMessagingClient client(data.Path());
    std::vector<std::string> tokens;
    ASSERT_TRUE(client.Register([&](const std::string& token) { tokens.push_back(token); }, {}));
    // A refresh reuses the callback given to Register(), so the game ends up with two different
    // tokens.
    client.RefreshToken();
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_NE(tokens[0], tokens[1]);
    const std::string record = Files::Read(data.Path() / "device" / "push.jsonl");
    for (const std::string& token : tokens) EXPECT_EQ(record.find(token), std::string::npos);
    // Without this an empty record would pass the search above: the issue of a token has to be
    // noted, just not its value.
    EXPECT_THAT(record, testing::HasSubstr("tokenIssued"));

    // The second argument makes registration fail. The callback must then stay silent, so the list
    // keeps its two tokens.
    PushMessagingClient failing(data.Path(), true);
    EXPECT_FALSE(failing.Register([&](const std::string& token) { tokens.push_back(token); }, {}));
    EXPECT_EQ(tokens.size(), 2u);
}

}  // namespace

/*
 * Runs the monitor bundles against scripted monitors and checks that one monitor's fault or veto
 * never keeps the others from being called. Each bundle takes raw monitor pointers and a logger,
 * so the tests own the monitors and keep them alive as long as the bundle. Hooks write down their
 * calls, `ErrorLines` keeps what the bundle logged, and `Finish` drives the frames that the
 * asynchronous hooks wait for. The last test covers the static `AdMonitorTypes` registry, from
 * which `MediationServiceProvider` makes the monitors.
 */
#include <gmock/gmock.h>

#include "sdk/mediation/ad_monitor_bundle.h"
#include "sdk/mediation/mediation_service_provider.h"
#include "support/world_fixture.h"

using namespace Kivo::Sdk::Mediation;
using Kivo::Sdk::Logging::ILogger;
using Kivo::Sdk::Logging::LogLevel;

namespace {

/// Keeps the error lines a bundle logs.
struct ErrorLines final : ILogger {
    std::vector<std::string> lines;
    void Log(LogLevel level, std::string_view message, std::exception_ptr) override {
        if (level == LogLevel::Error) lines.emplace_back(message);
    }
};

/// A rewarded monitor that answers as told, or throws in every hook.
struct Scripted final : IAdMonitor, IRewardedAdMonitor {
    // `Throws` raises inside the call itself, while `Fails` lets the asynchronous hooks wait a
    // frame first, so the error arrives through a task that was already handed out. The two
    // synchronous hooks have no later moment, so there both raise at once.
    enum class Acts { Approves, Vetoes, Throws, Fails };
    explicit Scripted(Acts acts) : acts(acts) {}
    Acts acts;
    std::vector<std::string> calls;

    Task<void> Initialize(RewardedSlot) override { return Step("initialize"); }
    Task<void> BeforeAdLoadAsync(RewardedSlot, std::string) override { return Step("before"); }
    Task<bool> ValidateAdLoadAsync(RewardedSlot, std::string) override {
        // The call is noted before anything can throw, so a faulty monitor still proves that it
        // was reached.
        calls.push_back("validate");
        if (acts == Acts::Throws) throw std::runtime_error("monitor bug");
        co_await Wait::NextFrame();
        if (acts == Acts::Fails) throw std::runtime_error("monitor failed later");
        co_return acts != Acts::Vetoes;
    }
    bool ValidateAdCanShow(RewardedSlot, const std::string&) override {
        calls.push_back("show");
        if (acts == Acts::Throws || acts == Acts::Fails) throw std::runtime_error("monitor bug");
        return acts != Acts::Vetoes;
    }
    void AdLoadConsumed(RewardedSlot, const std::string&) override {
        calls.push_back("consumed");
        if (acts != Acts::Approves && acts != Acts::Vetoes) throw std::runtime_error("monitor bug");
    }

private:
    // A plain function, not a coroutine: with `Throws` the exception leaves the call before any
    // task exists, so the bundle has to guard the call as well as the wait. Turning this into a
    // coroutine would lose that case.
    Task<void> Step(const char* name) {
        calls.push_back(name);
        if (acts == Acts::Throws) throw std::runtime_error("monitor bug");
        return Failing();
    }
    Task<void> Failing() {
        co_await Wait::NextFrame();
        if (acts == Acts::Fails) throw std::runtime_error("monitor failed later");
    }
};

class AdMonitorBundleTest : public WorldTest {
protected:
    // Five frames are enough for the longest hook here, which waits three, but not for two such
    // hooks run one after the other.
    template <class T>
    T Finish(Task<T> task) {
        RunFrames(5);
        EXPECT_TRUE(task.IsDone());
        return task.Result();
    }
};

TEST_F(AdMonitorBundleTest, AFaultyMonitorIsLoggedCountsAsApprovingAndNeverStopsTheOthers) {
    using Acts = Scripted::Acts;
    struct Case {
        std::vector<Acts> monitors;
        bool verdict;
    };
    // No case has more than one faulty monitor. A veto decides the verdict wherever it stands in
    // the list, and an empty bundle approves.
    const std::vector<Case> cases = {
        {{}, true},
        {{Acts::Approves, Acts::Throws}, true},
        {{Acts::Fails, Acts::Approves}, true},
        {{Acts::Vetoes, Acts::Throws}, false},
        {{Acts::Throws, Acts::Vetoes, Acts::Approves}, false},
    };
    for (const Case& c : cases) {
        // Declared before the bundle and so destroyed after it, which keeps the raw pointers valid
        // for the bundle's whole life.
        std::vector<std::unique_ptr<Scripted>> owned;
        std::vector<IRewardedAdMonitor*> monitors;
        for (Acts acts : c.monitors) monitors.push_back(owned.emplace_back(std::make_unique<Scripted>(acts)).get());
        auto logger = std::make_shared<ErrorLines>();
        RewardedAdMonitorBundle bundle(monitors, logger);

        Finish(bundle.Initialize());
        Finish(bundle.BeforeAdLoadAsync("unit"));
        EXPECT_EQ(Finish(bundle.ValidateAdLoadAsync("unit")), c.verdict);
        EXPECT_EQ(bundle.ValidateAdCanShow("unit"), c.verdict);
        bundle.AdLoadConsumed("unit");
        for (const auto& monitor : owned)
            EXPECT_THAT(monitor->calls, ::testing::ElementsAre("initialize", "before", "validate", "show", "consumed"));
        // For {Throws, Vetoes, Approves} this is 1, so 1 * 4 + 1 = 5 lines are expected; without a
        // faulty monitor it is 0 and the log must stay empty.
        const auto faulty =
            std::ranges::count_if(c.monitors, [](Acts a) { return a == Acts::Throws || a == Acts::Fails; });
        // Initialise, validate, show and consume log once a faulty monitor; the pre-load step once for them all.
        EXPECT_EQ(logger->lines.size(), static_cast<size_t>(faulty * 4 + (faulty > 0)));
    }
}

TEST_F(AdMonitorBundleTest, ThePreLoadStepsRunSideBySide) {
    // Counts how many pre-load steps are under way at once and keeps the peak. Run in turn, the
    // first would be back to 0 before the second began, and the peak would stay at 1.
    struct Slow final : IAdMonitor, IRewardedAdMonitor {
        int* running;
        int* most;
        Task<void> BeforeAdLoadAsync(RewardedSlot, std::string) override {
            *most = std::max(*most, ++*running);
            co_await Wait::Frames(3);
            --*running;
        }
    };
    int running = 0, most = 0;
    Slow a, b;
    a.running = b.running = &running;
    a.most = b.most = &most;
    RewardedAdMonitorBundle bundle({&a, &b}, std::make_shared<ErrorLines>());
    Finish(bundle.BeforeAdLoadAsync("unit"));
    EXPECT_EQ(most, 2);
}

/// One class serving all three formats.
struct EveryFormat final : IAdMonitor, IRewardedAdMonitor, IInterstitialAdMonitor, IBannerAdMonitor {
    // Shared by all instances, so the test clears it before it starts the bundles.
    static inline std::vector<std::string> order;
    Task<void> Initialize(RewardedSlot) override { return Note("rewarded"); }
    Task<void> Initialize(InterstitialSlot) override { return Note("interstitial"); }
    Task<void> Initialize(BannerSlot) override { return Note("banner"); }
    Task<void> Note(const char* format) {
        order.push_back(format);
        return Tasks::Completed();
    }
};
struct BannerOnly final : IAdMonitor, IBannerAdMonitor {};
struct Unmakeable final : IAdMonitor, IRewardedAdMonitor {
    Unmakeable() { throw std::runtime_error("needs a service this build lacks"); }
};

TEST_F(AdMonitorBundleTest, EachMonitorClassIsMadeOnceAndServesEveryFormatItImplementsWithItsOwnBody) {
    // The registry is static: it is emptied first to drop earlier registrations, and again below
    // so that these classes don't reach later tests.
    AdMonitorTypes::Clear();
    AdMonitorTypes::Register<BannerOnly>("BannerOnly");
    AdMonitorTypes::Register<Unmakeable>("Unmakeable");
    AdMonitorTypes::Register<EveryFormat>("EveryFormat");
    AdMonitorTypes::Register<EveryFormat>("EveryFormat");
    const auto monitors = MediationServiceProvider::InstantiateMonitors();
    AdMonitorTypes::Clear();
    // Four registrations give two monitors: the second `EveryFormat` adds nothing, and
    // `Unmakeable` is left out because its constructor throws.
    ASSERT_EQ(monitors.size(), 2u);
    // Interstitial monitors come first, then the banner-only one.
    EXPECT_NE(dynamic_cast<EveryFormat*>(monitors[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<BannerOnly*>(monitors[1].get()), nullptr);

    auto* every = dynamic_cast<EveryFormat*>(monitors[0].get());
    auto logger = std::make_shared<ErrorLines>();
    EveryFormat::order.clear();
    // All three bundles share one object, and the slot type picks the `Initialize` overload, so
    // each format must leave its own note.
    RewardedAdMonitorBundle rewarded({every}, logger);
    InterstitialAdMonitorBundle interstitial({every}, logger);
    BannerAdMonitorBundle banner({every}, logger);
    Finish(rewarded.Initialize());
    Finish(interstitial.Initialize());
    Finish(banner.Initialize());
    EXPECT_THAT(EveryFormat::order, ::testing::ElementsAre("rewarded", "interstitial", "banner"));
}

}  // namespace

/*
 * Drives `AdQualityRewardedAdMonitor` against a simulated ad quality service, once with its flag
 * switched on by a later configuration patch and once with a service that never answers its
 * start-up. The fixture registers the service in the static `Vendors` before the configuration
 * starts, and the monitor is initialised after that. `SwitchOn` supplies the patch, and `Later`
 * gives the simulated service its delayed callbacks.
 */
#include <gmock/gmock.h>

#include "engine/tasks/tasks.h"
#include "platform/services/simulated_ad_vendors.h"
#include "sdk/config/configuration.h"
#include "sdk/mediation/ad_quality_monitors.h"
#include "sdk/mediation/vendors.h"
#include "sdk/sdk_fixture.h"

using namespace Kivo::Sdk;
using namespace Kivo::Sdk::AdQuality;
using Kivo::Sdk::Configuration::MergePatchOperation;
using Kivo::Sdk::Configuration::PropertyPath;

namespace {

/// Turns the rewarded monitor's flag on with a later patch.
class SwitchOn final : public Configuration::IPatchSource {
public:
    std::string Name() const override { return "switch"; }
    int DefaultPatchPriority() const override { return 10; }
    // The guid changes together with the content: it is the empty one while there are no
    // operations, and "on" once the patch carries the flag.
    std::string PatchGuid() const override { return _on ? "on" : Configuration::EmptyGuid; }
    void Initialize() override {}
    void Deinitialize() override {}
    Task<Configuration::Patch> ReadPatchAsync() override {
        std::vector<MergePatchOperation> operations;
        if (_on) operations.push_back({"sdk-ad-quality", *PropertyPath::Parse("MonitorRewardedAds"), "true"});
        co_return Configuration::Patch{PatchGuid(), operations};
    }
    // Changes only what the next read returns; the test still has to request a catalog update for
    // the configuration to see it.
    void Flip() { _on = true; }

private:
    bool _on = false;
};

// The lambda captures nothing and takes its values as parameters, because a coroutine copies
// parameters into its frame, while captures would die with the temporary lambda. The frame waited
// first means that the work never runs inside the call that scheduled it, even with a delay of 0.
void Later(float seconds, std::function<void()> work) {
    [](float delay, std::function<void()> then) -> Task<void> {
        co_await Wait::NextFrame();
        if (delay > 0) co_await Tasks::Delay(delay);
        then();
    }(seconds, std::move(work));
}

class AdQualityMonitorTest : public SdkTest {
protected:
    std::unique_ptr<AdVendors::SimulatedAdQuality> quality;
    std::shared_ptr<SwitchOn> source = std::make_shared<SwitchOn>();

    AdQualityMonitorTest() {
        AdQualityInitializer::Reset();
        UseQuality("{}");
    }

    void UseQuality(const std::string& script) {
        quality = std::make_unique<AdVendors::SimulatedAdQuality>(AdVendors::AdScript::Parse(script), data, Later);
        // Only a raw pointer is registered, so it is set again each time `quality` is replaced.
        Mediation::Vendors::Set({.network = nullptr, .quality = quality.get(), .headerBidding = nullptr});
    }
    ~AdQualityMonitorTest() override {
        // The destructor body runs before the members go, so the registration is dropped while the
        // service still exists.
        Mediation::Vendors::Clear();
        AdQualityInitializer::Reset();
    }

    void Start(const std::string& catalog) {
        Task<void> start = Configuration::Config::InitializeFromText(catalog, {source});
        ASSERT_TRUE(RunUntil([&] { return start.IsDone(); }));
    }

    template <class T>
    std::optional<T> Within(Task<T> task, float seconds) {
        // Counts 60 frames to the second, so 0.1 gives 6 frames. A task still pending gives an
        // empty result, which equals neither true nor false and so fails either comparison.
        RunFrames(static_cast<int>(seconds * 60));
        if (!task.IsDone()) return std::nullopt;
        return task.Result();
    }
};

TEST_F(AdQualityMonitorTest, AMonitorSwitchedOnByALaterUpdateHearsTheServicesVerdict) {
    Start(R"({"sdk-ad-quality": {"Enabled": true, "AndroidApiKey": "key", "MonitorRewardedAds": false}})");
    AdQualityRewardedAdMonitor monitor;
    // The lambda holds the task, which keeps it alive for as long as `RunUntil` polls it.
    ASSERT_TRUE(RunUntil([init = monitor.Initialize(Mediation::RewardedSlot{})] { return init.IsDone(); }));
    ASSERT_TRUE(AdQualityInitializer::InitializedSuccessfully());

    // Off: the unit is not watched and its load is approved at once.
    RunUntil([task = monitor.BeforeAdLoadAsync(Mediation::RewardedSlot{}, "unit")] { return task.IsDone(); });
    EXPECT_EQ(Within(monitor.ValidateAdLoadAsync(Mediation::RewardedSlot{}, "unit"), 0.1f), true);

    source->Flip();
    Configuration::Config::RequestCatalogUpdate();
    RunFrames(3);
    // The pre-load step is repeated because the first one ran with the flag off and left the unit
    // unwatched.
    RunUntil([task = monitor.BeforeAdLoadAsync(Mediation::RewardedSlot{}, "unit")] { return task.IsDone(); });
    AdVendors::SimulatedLoad blocked;
    blocked.quality = "block";
    // The verdict is given before the validation asks for it, so the monitor has to remember it
    // for the unit.
    quality->Inspect(AdVendors::AdFormat::Rewarded, "unit", blocked);
    EXPECT_EQ(Within(monitor.ValidateAdLoadAsync(Mediation::RewardedSlot{}, "unit"), 1), false);
}

TEST_F(AdQualityMonitorTest, AStartUpThatNeverAnswersHasFailedAndLeavesTheMonitorsOut) {
    UseQuality(R"({"qualityInit": "stall"})");
    Start(R"({"sdk-ad-quality": {"Enabled": true, "AndroidApiKey": "key"}})");
    AdQualityRewardedAdMonitor monitor;
    std::vector<bool> raised;
    AdQualityInitializer::OnAdQualityInitialized.Add(this, [&](bool ok) { raised.push_back(ok); });
    const double started = Time::PreciseRealNow();
    ASSERT_TRUE(RunUntil([init = monitor.Initialize(Mediation::RewardedSlot{})] { return init.IsDone(); }));
    // At least the full timeout has to pass, which shows that the start was given up and not
    // refused early.
    EXPECT_GE(Time::PreciseRealNow() - started, AdQualityInitializer::StartTimeoutSeconds);
    // A start that timed out still counts as finished; only the success flag tells it from a good
    // one, and listeners hear a single false.
    EXPECT_TRUE(AdQualityInitializer::Initialized());
    EXPECT_FALSE(AdQualityInitializer::InitializedSuccessfully());
    EXPECT_EQ(raised, std::vector<bool>{false});
    // With the service out of action, the monitor approves the show and holds no ad back.
    EXPECT_TRUE(monitor.ValidateAdCanShow(Mediation::RewardedSlot{}, "unit"));
}

}  // namespace

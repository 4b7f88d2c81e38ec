/*
 * Passes each ad step to a list of monitors and keeps an exception from one of them from stopping
 * the rest. Initialisation and load validation await one monitor before calling the next, while
 * the before-load steps are all called first and awaited afterwards. Verdicts are combined with a
 * logical and; a monitor that throws is logged and leaves the verdict as it was.
 */
#include "sdk/mediation/ad_monitor_bundle.h"

namespace Kivo::Sdk::Mediation {
namespace {

/// A step that threw at once becomes a failed task of its own, so the monitors after it still run.
template <class Call>
Task<void> Started(Call call) {
    try {
        return call();
    } catch (...) {
        // The error is a parameter because a coroutine keeps its parameters in its own frame; a
        // capture would live in the temporary lambda, which is gone after this statement.
        return [](std::exception_ptr error) -> Task<void> {
            std::rethrow_exception(error);
            // Never reached, but it makes the lambda a coroutine, so the exception ends up in the
            // task and does not leave the call.
            co_return;
        }(std::current_exception());
    }
}

}  // namespace

template <class Monitor>
Task<void> AdMonitorBundle<Monitor>::InitializeAll(CancellationToken) {
    for (Monitor* monitor : _monitors) {
        try {
            co_await monitor->Initialize(Slot{});
        } catch (...) {
            _logger->LogError(std::string("Exception while calling ") + MonitorFormat<Monitor>::Name + ".Initialize",
                              std::current_exception());
        }
    }
}

template <class Monitor>
Task<void> AdMonitorBundle<Monitor>::AwaitAll(std::vector<Task<void>> steps, CancellationToken) {
    std::exception_ptr first;
    for (Task<void>& step : steps) {
        co_await step.Settled();
        // Keeps the first error in monitor order, not in time: if the second and third of three
        // monitors fail, the second one's error is logged.
        if (!first)
            first = step.Error();
        else
            step.Error();  // looked at, so it is not logged again as unseen
    }
    if (first)
        _logger->LogError(std::string("Error while calling ") + MonitorFormat<Monitor>::Name + ".BeforeAdLoadAsync",
                          first);
}

template <class Monitor>
Task<void> AdMonitorBundle<Monitor>::BeforeAdLoadAsync(std::string adUnitId)
    requires(!IsBanner)
{
    std::vector<Task<void>> steps;
    // Started turns an immediate throw into a failed task, so the loop reaches the last monitor
    // and AwaitAll sees one step for each.
    for (Monitor* monitor : _monitors)
        steps.push_back(Started([&] { return monitor->BeforeAdLoadAsync(Slot{}, adUnitId); }));
    return AwaitAll(std::move(steps), _lifetime.Token());
}

template <class Monitor>
Task<void> AdMonitorBundle<Monitor>::BeforeAdLoadAsync(std::string adUnitId, Ads::BannerStyle style)
    requires IsBanner
{
    std::vector<Task<void>> steps;
    for (Monitor* monitor : _monitors)
        steps.push_back(Started([&] { return monitor->BeforeAdLoadAsync(Slot{}, adUnitId, style); }));
    return AwaitAll(std::move(steps), _lifetime.Token());
}

template <class Monitor>
Task<bool> AdMonitorBundle<Monitor>::Validate(std::string adUnitId, CancellationToken) {
    bool verdict = true;
    for (Monitor* monitor : _monitors) {
        try {
            // The await stands left of the &&, so a monitor is still asked after an earlier one
            // refused; swapped, a false verdict would skip the call. Answers of true, false, true
            // give false.
            verdict = co_await monitor->ValidateAdLoadAsync(Slot{}, adUnitId) && verdict;
        } catch (...) {
            _logger->LogError(
                std::string("Exception while calling ") + MonitorFormat<Monitor>::Name + ".ValidateAdLoadAsync",
                std::current_exception());
        }
    }
    co_return verdict;
}

template <class Monitor>
bool AdMonitorBundle<Monitor>::ValidateAdCanShow(const std::string& adUnitId)
    requires(!IsBanner)
{
    bool verdict = true;
    for (Monitor* monitor : _monitors) {
        try {
            // Same operand order as in Validate, so a refusal does not hide the question from
            // later monitors.
            verdict = monitor->ValidateAdCanShow(Slot{}, adUnitId) && verdict;
        } catch (...) {
            _logger->LogError(
                std::string("Exception while calling ") + MonitorFormat<Monitor>::Name + ".ValidateAdCanShow",
                std::current_exception());
        }
    }
    return verdict;
}

template <class Monitor>
void AdMonitorBundle<Monitor>::AdLoadConsumed(const std::string& adUnitId) {
    for (Monitor* monitor : _monitors) {
        try {
            monitor->AdLoadConsumed(Slot{}, adUnitId);
        } catch (...) {
            _logger->LogError(
                std::string("Exception while calling ") + MonitorFormat<Monitor>::Name + ".AdLoadConsumed",
                std::current_exception());
        }
    }
}

// The member templates are defined in this .cpp, so another monitor type needs its own line here
// or its uses elsewhere fail to link.
template class AdMonitorBundle<IRewardedAdMonitor>;
template class AdMonitorBundle<IInterstitialAdMonitor>;
template class AdMonitorBundle<IBannerAdMonitor>;

}  // namespace Kivo::Sdk::Mediation

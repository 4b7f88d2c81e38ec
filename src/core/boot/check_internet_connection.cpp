/*
 * Answers whether the network can be reached, once or at intervals. The probe's address, the
 * reachability test and the HTTP client are shared by all callers through function-local statics,
 * created on first use. CheckConnectionCo makes a single probe; the repeating routine awaits it in
 * a loop, and the component counts its failures in OnResult.
 */
#include "core/boot/check_internet_connection.h"

#include "core/boot/connection_error_ui.h"
#include "engine/tasks/tasks.h"
#include "platform/http/http.h"
#include "platform/log.h"

namespace {

std::string& ProbeUrl() {
    static std::string url;
    return url;
}

std::function<bool()>& Reachable() {
    static std::function<bool()> reachable = [] { return true; };
    return reachable;
}

Http& Client() {
    static Http client;
    return client;
}

}  // namespace

void CheckInternetConnection::SetProbeUrl(std::string url) { ProbeUrl() = std::move(url); }

void CheckInternetConnection::SetNetworkReachable(std::function<bool()> reachable) {
    // Calling an empty std::function throws, so an empty argument brings back the default.
    Reachable() = reachable ? std::move(reachable) : [] { return true; };
}

Routine CheckInternetConnection::CheckConnectionCo(std::function<void(bool)> resultCallback) {
    bool connected = false;
    // The device's own answer comes first, so without a network no request is sent.
    if (!Reachable()()) {
        connected = false;
    } else if (ProbeUrl().empty()) {
        connected = true;
    } else {
        HttpRequest request;
        request.method = HttpRequest::Method::Get;
        request.url = ProbeUrl();
        request.timeout = std::chrono::milliseconds(static_cast<int>(TimeoutSeconds * 1000));
        try {
            const HttpResult result = co_await Tasks::FromHttp(Client().Send(std::move(request)));
            connected = result.Succeeded();
        } catch (const std::exception& error) {
            // An exception counts as a failed probe: `connected` is still false, and the callback
            // below is told so.
            Log::Warning("Connection probe failed: {}", error.what());
        }
    }
    if (resultCallback) resultCallback(connected);
}

Routine CheckInternetConnection::CheckConnectionRepeatingCo(float interval, std::function<void(bool)> resultCallback,
                                                            bool stopWhenNotConnected) {
    bool last = true;
    for (;;) {
        // Tested at the top of the loop, so a failure is still reported and the interval waited
        // out before the routine ends.
        if (!last && stopWhenNotConnected) co_return;
        co_await CheckConnectionCo([&](bool connected) { last = connected; });
        if (resultCallback) resultCallback(last);
        co_await Wait::Seconds(interval);
    }
}

void CheckInternetConnection::Start() {
    if (!continuousCheckActivated) return;
    StartRoutine(
        CheckConnectionRepeatingCo(checkIntervalInSeconds, [this](bool connected) { OnResult(connected); }, false));
}

void CheckInternetConnection::OnResult(bool connected) {
    // With a limit of 3, two failures and a success start the count afresh, while a third failure
    // in a row shows the panel and ends the checks.
    if (connected || adsLoaded()) {
        _connectionFailedCounter = 0;
        return;
    }
    if (++_connectionFailedCounter < maxConsecutiveFailsAllowed) return;
    if (noInternetPopup) noInternetPopup->Show();
    StopAllRoutines();
}

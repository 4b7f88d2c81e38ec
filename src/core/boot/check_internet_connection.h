#pragma once

#include <functional>
#include <string>

#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class ConnectionErrorUI;

/// The connectivity probe: an HTTP GET of an always-reachable address (the `probeUrl` setting). An empty address
/// passes at once without a request, so the game also starts offline. A request that has not answered in 10 s has
/// failed. As a component it can also check again and again and show its panel after several failures in a row.
class CheckInternetConnection : public Component {
public:
    static constexpr float TimeoutSeconds = 10;

    Ref<ConnectionErrorUI> noInternetPopup;
    bool continuousCheckActivated = false;
    int maxConsecutiveFailsAllowed = 3;
    float checkIntervalInSeconds = 5;

    /// The address every probe asks; set once at start-up from the settings.
    static void SetProbeUrl(std::string url);
    /// Whether the device has a network at all; true unless told otherwise.
    static void SetNetworkReachable(std::function<bool()> reachable);

    /// One probe, reporting once.
    static Routine CheckConnectionCo(std::function<void(bool)> resultCallback);
    /// Probes, reports, waits `interval` scaled seconds and probes again; stops after a failure when asked to.
    static Routine CheckConnectionRepeatingCo(float interval, std::function<void(bool)> resultCallback,
                                              bool stopWhenNotConnected);
    /// A button hook that does nothing.
    void TryAgainCheckConnectionButton() {}

    /// Also counts the failures in a row that the ads make up for: a failure while both kinds of ad are loaded
    /// doesn't count. The ads service answers this once it exists.
    static inline std::function<bool()> adsLoaded = [] { return false; };

private:
    void Start() override;
    void OnResult(bool connected);

    int _connectionFailedCounter = 0;
};

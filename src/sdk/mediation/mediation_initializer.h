#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"

namespace KivoGames::KivoPlumo::Privacy {
class PrivacyService;
}

/// Starts the ad network once a run: waits for the SDK core's first step, binds the player's ads consent (not
/// determined counts as consent), hands the network the user id and every ad unit of the three waterfalls, and waits
/// for the network to report itself ready. There is no retry: every later call ends as the first one did, so a
/// failed start is reported to each provider that waits on it rather than passing for success.
namespace Kivo::Sdk::Mediation {

class IExternalAnalytics;

class IMediationInitializer {
public:
    virtual ~IMediationInitializer() = default;
    virtual Task<void> Initialize() = 0;
};

class MediationInitializer final : public IMediationInitializer {
public:
    MediationInitializer(IExternalAnalytics& externalAnalytics,
                         KivoGames::KivoPlumo::Privacy::PrivacyService& privacyService);
    ~MediationInitializer() override;

    Task<void> Initialize() override;

    static std::vector<std::string> GetAllInterstitialAdIds();
    static std::vector<std::string> GetAllRewardedVideoAdIds();
    static std::vector<std::string> GetAllBannerAdIds();
    void BindUserConsent();

private:
    Task<void> Run(CancellationToken lifetime);

    IExternalAnalytics& _externalAnalytics;
    KivoGames::KivoPlumo::Privacy::PrivacyService& _privacyService;
    bool _initializeCalledOnce = false;
    Task<void> _first;
    CancellationSource _lifetime;  // an initialiser that goes ends its start
};

}  // namespace Kivo::Sdk::Mediation

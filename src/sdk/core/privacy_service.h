#pragma once

#include <memory>
#include <vector>

#include "engine/events/event.h"
#include "engine/tasks/task.h"

/// The consent service. This build registers no consent provider, so every consent reads as not determined (which
/// the ad network takes as consent) and no region asks for consent management.
namespace KivoGames::KivoPlumo::Privacy {

enum class ConsentKind { TermsAndConditions = 0, Tracking = 1, AboveRequiredAge = 2, AdsTailoring = 3 };
enum class ConsentStatus { NotDetermined = 0, Denied = 1, Restricted = 2, Granted = 3 };

class IConsentProvider {
public:
    virtual ~IConsentProvider() = default;
    virtual bool Supports(ConsentKind kind) const = 0;
    virtual bool IsConsentApplicable(ConsentKind kind) const = 0;
    virtual ConsentStatus GetConsentStatus(ConsentKind kind) const = 0;
    virtual bool IsConsentManagementAvailable(ConsentKind kind) const = 0;
    virtual Task<void> OpenConsentManagement(ConsentKind kind) = 0;
};

class PrivacyService {
public:
    static PrivacyService& Instance();

    Event<ConsentKind, ConsentStatus> ConsentStatusChanged;

    ConsentStatus GetConsentStatus(ConsentKind kind) const;
    bool RegionRequiresConsentManagement(ConsentKind kind) const;
    Task<void> ShowConsentManagement(ConsentKind kind);

    void AddProvider(std::shared_ptr<IConsentProvider> provider) { _providers.push_back(std::move(provider)); }
    void Clear() { _providers.clear(); }

private:
    IConsentProvider* ProviderFor(ConsentKind kind) const;
    std::vector<std::shared_ptr<IConsentProvider>> _providers;
};

}  // namespace KivoGames::KivoPlumo::Privacy

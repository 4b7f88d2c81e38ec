/*
 * Answers consent questions through the first registered provider that supports the kind, so the
 * order of registration decides between overlapping providers. Each query has a fixed answer for
 * when none matches.
 */
#include "sdk/core/privacy_service.h"

#include "engine/tasks/tasks.h"

namespace KivoGames::KivoPlumo::Privacy {

PrivacyService& PrivacyService::Instance() {
    static PrivacyService service;
    return service;
}

IConsentProvider* PrivacyService::ProviderFor(ConsentKind kind) const {
    for (const auto& provider : _providers)
        if (provider->Supports(kind)) return provider.get();
    return nullptr;
}

ConsentStatus PrivacyService::GetConsentStatus(ConsentKind kind) const {
    const IConsentProvider* provider = ProviderFor(kind);
    if (!provider) return ConsentStatus::NotDetermined;
    // Consent that does not apply counts as granted, without asking the provider for its status.
    if (!provider->IsConsentApplicable(kind)) return ConsentStatus::Granted;
    return provider->GetConsentStatus(kind);
}

bool PrivacyService::RegionRequiresConsentManagement(ConsentKind kind) const {
    const IConsentProvider* provider = ProviderFor(kind);
    return provider && provider->IsConsentApplicable(kind) && provider->IsConsentManagementAvailable(kind);
}

Task<void> PrivacyService::ShowConsentManagement(ConsentKind kind) {
    IConsentProvider* provider = ProviderFor(kind);
    // With no provider there is nothing to open, so the caller gets a completed task.
    if (!provider) return Tasks::Completed();
    return provider->OpenConsentManagement(kind);
}

}  // namespace KivoGames::KivoPlumo::Privacy

#pragma once

#include "platform/services/ad_vendors.h"

/// Where the mediation layer finds the ad vendors' services. The SDK's start-up sets them before it builds the
/// mediation layer and clears them after the layer is gone; a monitor made without arguments reads them here.
namespace Kivo::Sdk::Mediation {

struct VendorServices {
    AdVendors::IAdNetwork* network = nullptr;
    AdVendors::IAdQualityService* quality = nullptr;
    AdVendors::IHeaderBiddingService* headerBidding = nullptr;
};

class Vendors {
public:
    using Services = VendorServices;

    static void Set(Services services) { _services = services; }
    static void Clear() { _services = {}; }

    /// Throws std::logic_error when the layer runs without a network.
    static AdVendors::IAdNetwork& Network();
    /// None when the build has no such service.
    static AdVendors::IAdQualityService* Quality() { return _services.quality; }
    static AdVendors::IHeaderBiddingService* HeaderBidding() { return _services.headerBidding; }

private:
    static inline Services _services;
};

}  // namespace Kivo::Sdk::Mediation

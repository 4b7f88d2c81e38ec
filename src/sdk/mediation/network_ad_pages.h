#pragma once

#include <map>
#include <string>

#include "engine/scene/ref.h"
#include "platform/services/simulated_ad_vendors.h"

/// Shows the simulated ad network's ads on the same pages as the simulated providers: a full-screen page per show,
/// whose close, fail and grant-reward buttons become the network's hidden, display-failed and reward callbacks, and
/// one banner strip per created banner. The strips survive scene loads and go with this object. Main thread only.
namespace Kivo::Sdk::Ads::Dummy {
class DummyBannerAd;
}

namespace Kivo::Sdk::Mediation {

class NetworkAdPages final : public AdVendors::IAdPagePresenter {
public:
    ~NetworkAdPages() override;

    void ShowPage(AdVendors::AdFormat format, const std::string& adUnitId, const std::string& placement,
                  std::function<void(PageResult)> done) override;
    void CreateStrip(const std::string& adUnitId, AdVendors::BannerAnchor anchor,
                     std::function<void()> clicked) override;
    void SetStripVisible(const std::string& adUnitId, bool visible) override;
    void SetStripAnchor(const std::string& adUnitId, AdVendors::BannerAnchor anchor) override;
    void SetStripColor(const std::string& adUnitId, float r, float g, float b, float a) override;
    void DestroyStrip(const std::string& adUnitId) override;
    AdVendors::BannerLayout StripLayout(const std::string& adUnitId) const override;
    float ScreenHeightPixels() const override;

private:
    Ads::Dummy::DummyBannerAd* Strip(const std::string& adUnitId) const;
    std::map<std::string, Ref<Ads::Dummy::DummyBannerAd>, std::less<>> _strips;
};

}  // namespace Kivo::Sdk::Mediation

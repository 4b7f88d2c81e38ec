/*
 * Puts the ad network's full-screen ads and banners on the dummy pages. A full-screen ad gets a
 * new page, whose outcome returns through the `done` callback by way of `Follow`. Banners are kept
 * in `_strips` by ad unit, and the later banner calls find theirs through `Strip`. `CreateStrip`
 * therefore has to come first: for a unit without a live strip, the setters do nothing and the
 * layout is empty.
 */
#include "sdk/mediation/network_ad_pages.h"

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "sdk/ads/dummy_pages.h"

namespace Kivo::Sdk::Mediation {
namespace {

using Ads::Dummy::DummyBannerAd;
using Ads::Dummy::DummyInterstitialAd;
using Ads::Dummy::DummyRewardedAd;

/// Reports the page's outcome once: a failure, or a close with the reward granted on the page, if any.
template <class Page>
void Follow(Page& page, std::function<void(AdVendors::IAdPagePresenter::PageResult)> done) {
    using Kind = AdVendors::IAdPagePresenter::PageResult::Kind;
    // Both handlers share this flag, which has to outlive the call, hence the shared pointer.
    // `std::exchange` sets it and returns the old value, so a close that follows a failure reads
    // true and reports nothing.
    auto ended = std::make_shared<bool>(false);
    page.FailedToShow.Add(&page, [ended, done] {
        if (!std::exchange(*ended, true)) done({Kind::Failed, {}});
    });
    page.Closed.Add(&page, [ended, done, page = &page] {
        if (std::exchange(*ended, true)) return;
        // Decided at compile time, so that `Reward()` is required of the rewarded page alone. A
        // rewarded page closed without a grant falls through and reports `Closed`, like an
        // interstitial.
        if constexpr (std::is_same_v<Page, DummyRewardedAd>) {
            if (const auto& reward = page->Reward()) return done({Kind::Rewarded, {reward->Name, reward->Amount}});
        } else {
            (void)page;
        }
        done({Kind::Closed, {}});
    });
}

// Any anchor other than `TopCenter` ends up at the bottom.
Ads::BannerPosition PositionOf(AdVendors::BannerAnchor anchor) {
    return anchor == AdVendors::BannerAnchor::TopCenter ? Ads::BannerPosition::Top : Ads::BannerPosition::Bottom;
}

}  // namespace

// The strips are kept across scenes, so a scene change would not remove them; they are destroyed
// here.
NetworkAdPages::~NetworkAdPages() {
    for (const auto& [unit, strip] : _strips)
        if (strip) Destroy(strip->GetObject());
}

void NetworkAdPages::ShowPage(AdVendors::AdFormat format, const std::string& adUnitId, const std::string& placement,
                              std::function<void(PageResult)> done) {
    const Ads::AdInfo info{adUnitId, placement};
    if (format == AdVendors::AdFormat::Rewarded) {
        DummyRewardedAd& page = DummyRewardedAd::Create();
        page.SetAdInfo(info);
        Follow(page, std::move(done));
        return;
    }
    DummyInterstitialAd& page = DummyInterstitialAd::Create();
    page.SetAdInfo(info);
    Follow(page, std::move(done));
}

// Null covers two cases: a unit with no entry, and an entry whose strip object no longer exists.
DummyBannerAd* NetworkAdPages::Strip(const std::string& adUnitId) const {
    const auto strip = _strips.find(adUnitId);
    return strip == _strips.end() || !strip->second ? nullptr : &*strip->second;
}

void NetworkAdPages::CreateStrip(const std::string& adUnitId, AdVendors::BannerAnchor anchor,
                                 std::function<void()> clicked) {
    // An earlier strip of the same unit goes first. Overwriting its entry alone would leave it in
    // the world with nothing here able to reach it.
    DestroyStrip(adUnitId);
    DummyBannerAd& strip = DummyBannerAd::Create();
    World::Current().KeepAcrossScenes(strip.GetObject());
    strip.BannerClicked.Add(&strip, std::move(clicked));
    Ads::BannerStyle style;
    style.Position = PositionOf(anchor);
    strip.SetBannerStyle(style);
    // A new strip starts hidden and appears on `SetStripVisible`.
    strip.GetObject().SetActive(false);
    _strips[adUnitId] = &strip;
}

void NetworkAdPages::SetStripVisible(const std::string& adUnitId, bool visible) {
    if (DummyBannerAd* strip = Strip(adUnitId)) strip->GetObject().SetActive(visible);
}

void NetworkAdPages::SetStripAnchor(const std::string& adUnitId, AdVendors::BannerAnchor anchor) {
    DummyBannerAd* strip = Strip(adUnitId);
    if (!strip) return;
    // Changes a copy of the current style and sets it back whole, so that moving the strip keeps
    // its background colour.
    Ads::BannerStyle style = strip->Style();
    style.Position = PositionOf(anchor);
    strip->SetBannerStyle(style);
}

void NetworkAdPages::SetStripColor(const std::string& adUnitId, float r, float g, float b, float a) {
    DummyBannerAd* strip = Strip(adUnitId);
    if (!strip) return;
    Ads::BannerStyle style = strip->Style();
    style.BackgroundColor = {r, g, b, a};
    strip->SetBannerStyle(style);
}

void NetworkAdPages::DestroyStrip(const std::string& adUnitId) {
    if (DummyBannerAd* strip = Strip(adUnitId)) Destroy(strip->GetObject());
    // Runs even when the strip object is already gone, which clears a dead entry as well.
    _strips.erase(adUnitId);
}

AdVendors::BannerLayout NetworkAdPages::StripLayout(const std::string& adUnitId) const {
    const DummyBannerAd* strip = Strip(adUnitId);
    // A strip that is inactive, itself or through a parent, gives the same empty layout as a
    // missing one.
    if (!strip || !strip->GetObject().ActiveInHierarchy()) return {};
    const Ads::AdRect rect = strip->GetBannerRect();
    // Measures y from the opposite screen edge. On a screen 1920 pixels high, a rect of height 150
    // at y 0 gives 1920 - (0 + 150) = 1770, and one at y 1770 gives 0.
    const auto y = ScreenHeightPixels() - static_cast<float>(rect.y + rect.height);
    return {static_cast<float>(rect.x), y, static_cast<float>(rect.width), static_cast<float>(rect.height)};
}

float NetworkAdPages::ScreenHeightPixels() const { return static_cast<float>(Screen::Height()); }

}  // namespace Kivo::Sdk::Mediation

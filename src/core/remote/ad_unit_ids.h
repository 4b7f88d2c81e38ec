#pragma once

/// The mediation network's ad units that the game asks for until the live-ops service names others. These are the
/// account's own identifiers, fixed for each release.
namespace AdUnitIds {

inline constexpr const char* AndroidBanner = "3f9a1c07d2b84e65";
inline constexpr const char* AndroidInterstitial = "8c2e47b1a9f03d56";
inline constexpr const char* AndroidInterstitialHighValue = "b71d5e093a6c28f4";
inline constexpr const char* AndroidRewarded = "5a0f8d3e6b2c91a7";
inline constexpr const char* AndroidRewardedHighValue = "e4c61b7f0d359a82";
inline constexpr const char* IosBanner = "92b7e5a14f0c6d38";

}  // namespace AdUnitIds

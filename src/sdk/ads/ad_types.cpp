/*
 * Turns ad records and settings into text and back, works out the growth curve and registers the
 * ads' config types. A banner's style is stored as readable strings, so BannerStyle::Fields
 * converts on both sides of the archive call.
 */
#include "sdk/ads/ad_types.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "sdk/config/configuration.h"

namespace Kivo::Sdk::Ads {
namespace {

/// "#RRGGBBAA" in hexadecimal digits, nothing else: a sign, a blank or "0x" inside is no colour.
std::optional<glm::vec4> ParseColour(const std::string& text) {
    if (text.size() != 9 || text[0] != '#') return std::nullopt;
    if (!std::all_of(text.begin() + 1, text.end(), [](unsigned char c) { return std::isxdigit(c); }))
        return std::nullopt;
    glm::vec4 colour;
    // Two digits a channel, in the order r, g, b, a: "#FF000080" gives 1, 0, 0 and 128 / 255,
    // about 0.5.
    for (int i = 0; i < 4; ++i)
        colour[i] = static_cast<float>(std::stoul(text.substr(1 + i * 2, 2), nullptr, 16)) / 255.f;
    return colour;
}

std::string ColourText(glm::vec4 colour) {
    std::string text = "#";
    // Clamping keeps each channel to two digits, so ParseColour can read the result back. 0.5
    // becomes 127.5, rounds to 128 and prints as "80".
    for (int i = 0; i < 4; ++i)
        text += fmt::format("{:02X}", static_cast<int>(std::lround(glm::clamp(colour[i], 0.f, 1.f) * 255.f)));
    return text;
}

}  // namespace

std::string AdReward::ToString() const {
    return fmt::format("AdReward {{ Name = {}, Amount = {}, AdPlacementName = {} }}", Name, Amount,
                       AdPlacementName.value_or(""));
}

void BannerStyle::Fields(Archive& archive) {
    // The strings start from the current values: writing stores them, and reading lets the archive
    // replace them.
    std::string position = Position == BannerPosition::Top ? "Top" : "Bottom";
    std::string colour = ColourText(BackgroundColor);
    archive("Position", position);
    archive("BackgroundColor", colour);
    if (archive.IsWriting()) return;
    // An unknown position or a malformed colour leaves the field as it was instead of failing the
    // read.
    if (position == "Top") Position = BannerPosition::Top;
    if (position == "Bottom") Position = BannerPosition::Bottom;
    if (const auto parsed = ParseColour(colour)) BackgroundColor = *parsed;
}

double GrowthCurve::GetExponentialGrowth(int iterations) const {
    // With the default 500 and 0.5, iterations 0, 1 and 2 give 500, 750 and 1125.
    return static_cast<double>(InitialValue) * std::pow(1.0 + static_cast<double>(GrowthRate), iterations);
}

void RegisterAdConfigTypes() {
    using Configuration::ConfigInfo;
    ConfigInfo::Register<RewardedWaterfallConfig>();
    ConfigInfo::Register<InterstitialWaterfallConfig>();
    ConfigInfo::Register<BannerWaterfallConfig>();
    ConfigInfo::Register<AdProviderSelectionConfig>();
    ConfigInfo::Register<AdPolicyConfig>();
    ConfigInfo::Register<Dummy::DummyAdsConfig>();
}

}  // namespace Kivo::Sdk::Ads

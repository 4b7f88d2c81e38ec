#pragma once

#include <cstddef>
#include <string>

#include "liveops/ads/placements.h"

namespace Advertising {

/// Names one rewarded-video offer: its placement and, where several offers share a placement (the shop's timer
/// bundles, the reward popups), a key; the empty key when there is none. Two ids are equal when placement and key
/// are, the key compared byte for byte.
struct RewardedVideoId {
    RewardedVideo Type = RewardedVideo::GetFreePack;
    std::string Key;

    RewardedVideoId() = default;
    /// A placement alone names the offer with the empty key.
    RewardedVideoId(RewardedVideo type) : Type(type) {}
    RewardedVideoId(RewardedVideo type, std::string key) : Type(type), Key(std::move(key)) {}

    bool operator==(const RewardedVideoId&) const = default;

    /// "DoubleReward", or "IAPRVTimerButton/<key>" with a key; for logs.
    std::string ToString() const;

    struct Hash {
        std::size_t operator()(const RewardedVideoId& id) const;
    };
};

}  // namespace Advertising

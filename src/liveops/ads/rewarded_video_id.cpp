/*
 * Builds the log text and the map hash of an offer id from its placement and key.
 */
#include "liveops/ads/rewarded_video_id.h"

#include <functional>

namespace Advertising {

std::string RewardedVideoId::ToString() const {
    std::string text(Name(Type));
    if (!Key.empty()) text += "/" + Key;
    return text;
}

std::size_t RewardedVideoId::Hash::operator()(const RewardedVideoId& id) const {
    const std::size_t type = std::hash<int>{}(static_cast<int>(id.Type));
    // Both fields that equality compares take part, so equal ids hash alike; the shifts spread ids
    // that differ in placement.
    return type ^ (std::hash<std::string>{}(id.Key) + 0x9e3779b97f4a7c15ull + (type << 6) + (type >> 2));
}

}  // namespace Advertising

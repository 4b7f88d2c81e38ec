#pragma once

#include <functional>
#include <string>
#include <string_view>

class Reward;

/// What the popups ask of the ads service, the analytics catalogue and the battle tab, which sit above them;
/// `app/` fills it in. Placements are named as the ads service names them ("DoubleReward"). Until a hook is
/// installed no video is available, nothing is reported and the battle tab opens on its default view.
struct PopupLinks {
    /// Whether a rewarded video is ready to show.
    std::function<bool()> rewardedAvailable;
    /// Shows the placement's video under a key (empty for none); its outcome goes to whoever listens for that
    /// placement and key.
    std::function<void(std::string_view placement, const std::string& key)> showRewardedVideo;
    /// Hears the placement's next outcome once, true only when the video paid out.
    std::function<void(std::string_view placement, std::function<void(bool success)>)> onNextRewardedOutcome;
    /// The analytics event of a video offered.
    std::function<void(std::string_view placement)> rewardedVideoSuggested;
    /// The key under which the doubling offer waits for this reward's video, so that the video doubles the reward
    /// of the popup that was pressed.
    std::function<std::string(const Reward&)> doubleRewardKey;
    /// Points the battle tab at its live events.
    std::function<void()> showEventBattles;
};

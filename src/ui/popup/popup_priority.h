#pragma once

#include <cstdint>
#include <string>

/// The order in which queued popups are shown: the lowest value first. `BuildUpdateReward` and
/// `TrophyRoadLeagueUnlocked` are kept for their numbers; no popup is queued with them.
enum class PopupPriority : int32_t {
    BuildUpdateReward = 0,
    None = 1,
    HowToCompleteSet = 10,
    NewSetUnlocked = 11,
    TrophyRoadLeagueUnlocked = 99,
    PromoBox = 100,
};

/// The value's name, or its number when it has none.
std::string NameOf(PopupPriority priority);

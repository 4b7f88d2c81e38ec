/*
 * Turns a popup priority into text through a switch over the named values.
 */
#include "ui/popup/popup_priority.h"

std::string NameOf(PopupPriority priority) {
    switch (priority) {
        case PopupPriority::BuildUpdateReward: return "BuildUpdateReward";
        case PopupPriority::None: return "None";
        case PopupPriority::HowToCompleteSet: return "HowToCompleteSet";
        case PopupPriority::NewSetUnlocked: return "NewSetUnlocked";
        case PopupPriority::TrophyRoadLeagueUnlocked: return "TrophyRoadLeagueUnlocked";
        case PopupPriority::PromoBox: return "PromoBox";
    }
    // Reached only by a value outside the enum: 50 cast to PopupPriority gives "50".
    return std::to_string(static_cast<int32_t>(priority));
}

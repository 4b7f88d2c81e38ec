#pragma once

#include <string_view>

#include "engine/localisation/localized_string.h"
#include "ui/popup/popup_requests_helper.h"

class Sprite;

/// The offers of a rewarded video: each reports its suggestion when asked for, plays its placement's video from
/// the main button, and closes on no-thanks or at the end of its countdown. What follows a watched video is up to
/// whoever listens for the placement.
namespace UI::Popup::Templates {

/// A challenge level in place of the normal one; declining plays the normal level.
class RVChallengeLevelTemplate {
public:
    static constexpr std::string_view Placement = "ChallengeLevel";

    LocalizedString h1Text, buttonText;

    void Request();
    static void NoThanks();
};

/// The super pack after a pack; declining goes on with what follows the pack.
class RVSuperPackTemplate {
public:
    static constexpr std::string_view Placement = "GetSuperPack";

    LocalizedString h1Text, h2Text, buttonText;

    void Request(const CardPackData& packData);
    static void NoThanks();
};

class RVTrophyRoadSuperPackTemplate {
public:
    static constexpr std::string_view Placement = "TrophyRoadSuperPack";

    LocalizedString h1Text, h2Text, buttonText;

    void Request(const CardPackData& cardPack);
};

class RVRefreshDailyTasksTemplate {
public:
    static constexpr std::string_view Placement = "TasksRefresh";

    LocalizedString h1Text, description, buttonText;
    const Sprite* image = nullptr;

    void Request();
};

}  // namespace UI::Popup::Templates

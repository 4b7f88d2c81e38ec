#pragma once

#include <string_view>

#include "engine/localisation/localized_string.h"
#include "ui/popup/popup_requests_helper.h"

/// The popups of the trophy road, its tiers and the challenge match.
namespace UI::Popup::Templates {

using Callback = PopupRequestsHelper::Callback;

class TrophyRoadUnlockedTemplate {
public:
    LocalizedString h1Text, h2Text, buttonText;

    void Request(const TrophyRoad::TrophyRoadLeagueData& leagueData);
};

class TrophyRoadReachedTemplate {
public:
    LocalizedString h1Text, h2Text, buttonText;

    void Request(const TrophyRoad::TrophyRoadLeagueData& leagueData);
};

class ChallengeLevelTierLockedTemplate {
public:
    LocalizedString h2Text, buttonText;

    void Request(VariableString title, int trophiesRequired);
};

/// Its button opens the battle tab on the live events.
class ChallengeLevelTierUnlockedTemplate {
public:
    LocalizedString h1Text, buttonText;

    void Request(std::string_view gameType);
};

/// Its button opens the battle tab on the live events.
class TournamentTierUnlockedTemplate {
public:
    LocalizedString h1Text, h2Text, buttonText;

    void Request(const Tournaments::TournamentData& tournament);
};

/// The first challenge match is free; later ones show their price with the currency's icon.
class ChallengeMatchTemplate {
public:
    LocalizedString h1Text, freeLStr;

    void Request(bool firstChallengeMatchDone, Callback action);
};

class RVChallengeMatchTemplate {
public:
    static constexpr std::string_view Placement = "TrophyRoadChallengeMatch";

    LocalizedString h1Text, challengeMatchLStr;

    void Request(Callback buyCallback, Callback noThxCallback);
};

/// Points the battle tab at its live events and opens it.
void OpenEventsBattleView();

}  // namespace UI::Popup::Templates

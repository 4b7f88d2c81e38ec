#include "core/saves/sections/trophy_road_save.h"

void TrophyRoadSave::Init() {
    SaveData::Init();
    if (links.init) links.init(*this);
}

void TrophyRoadSave::Start() {
    leaguesProgress.RemoveIf([](const auto& league, const LeagueSave&) { return league.IsNull(); });
    if (links.start) links.start(*this);
}

void TrophyRoadSave::Fields(Archive& archive) {
    SaveData::Fields(archive);
    archive("trophiesObtained", trophiesObtained);
    archive("leaguesProgress", leaguesProgress);
    archive("matchesPlayed", matchesPlayed);
    archive("winLoseCounter", winLoseCounter);
    archive("wins", wins);
    archive("losses", losses);
    archive("winStreak", winStreak);
    archive("loseStreak", loseStreak);
    archive("easyBattlesAmount", easyBattlesAmount);
    archive("superPackRVCounter", superPackRVCounter);
    archive("superPackRVWins", superPackRVWins);
    archive("challengeMatchBought", challengeMatchBought);
    archive("firstChallengeMatchDone", firstChallengeMatchDone);
}

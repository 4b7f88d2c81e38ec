/*
 * Reads and writes authored tournaments through an archive, field by field under string keys, with
 * each match serialised as part of its tournament's list.
 */
#include "modes/tournaments/tournament_data.h"

#include "collection/rewards/reward.h"

namespace Tournaments {

// These are defaulted here, not in the header, because `Reward` is only forward-declared there and
// `unique_ptr` needs the full type to destroy it.
MatchData::MatchData() = default;
MatchData::MatchData(MatchData&&) noexcept = default;
MatchData& MatchData::operator=(MatchData&&) noexcept = default;
MatchData::~MatchData() = default;

void MatchData::Fields(Archive& archive) {
    archive("reward", reward);
    archive("displayName", displayName);
    archive("opponentName", opponentName);
    archive("opponentDesiredPower", opponentDesiredPower);
    archive("skipAutoDeckGeneration", skipAutoDeckGeneration);
}

// A negative index wraps to a huge `size_t`, so -1 throws from `at` just like an index past the
// end.
const Reward* TournamentData::MatchReward(int matchIndex) const {
    return matches.at(static_cast<size_t>(matchIndex)).reward.get();
}

void TournamentData::Fields(Archive& archive) {
    SavableScriptableObject::Fields(archive);
    archive("analyticsId", analyticsId);
    archive("displayName", displayName);
    archive("previewSprite", previewSprite);
    archive("backgroundSp", backgroundSp);
    archive("trophyRoadGlowColor", trophyRoadGlowColor);
    archive("matches", matches);
}

}  // namespace Tournaments

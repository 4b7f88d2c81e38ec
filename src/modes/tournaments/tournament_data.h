#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "core/saves/savable_scriptable_object.h"
#include "core/services/caches/asset_reference.h"
#include "engine/localisation/localized_string.h"

class Reward;

namespace Tournaments {

/// One authored match of a tournament: the reward its win pays, and designer notes that the game does not read (the
/// opponent's power always comes from the player's deck).
struct MatchData {
    std::unique_ptr<Reward> reward;
    LocalizedString displayName;
    std::string opponentName;
    int opponentDesiredPower = 0;
    bool skipAutoDeckGeneration = false;

    MatchData();
    MatchData(MatchData&&) noexcept;
    MatchData& operator=(MatchData&&) noexcept;
    ~MatchData();

    void Fields(Archive& archive);
};

/// An authored tournament: a series of matches played in list order, each paying its own reward, with the look of its
/// event cell and popups. Saves and live events refer to it by guid. Read-only at run time.
class TournamentData final : public SavableScriptableObject {
public:
    /// The tournament's name in analytics events.
    std::string analyticsId;
    LocalizedString displayName;
    AssetReference previewSprite;
    AssetReference backgroundSp;
    glm::vec4 trophyRoadGlowColor{1};
    std::vector<MatchData> matches;

    int MatchesAmount() const { return static_cast<int>(matches.size()); }
    /// The reward of a match; throws `std::out_of_range` outside the matches, null when none is authored.
    const Reward* MatchReward(int matchIndex) const;

    void Fields(Archive& archive) override;
};

}  // namespace Tournaments

#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "collection/catalogue/pack_id.h"
#include "core/saves/savable_scriptable_object.h"
#include "core/services/caches/asset_reference.h"
#include "engine/localisation/localized_string.h"
#include "modes/trophy_road/league_tier.h"

namespace TrophyRoad {

/// An authored league of the trophy road: the trophies that reach it, the pack position from which it may unlock,
/// its look, and its tiers in authored order. Saves refer to it by guid. `Init` runs once, after loading, when the
/// card database starts; it links the tiers back to the league and makes their guids unique within it.
class TrophyRoadLeagueData final : public SavableScriptableObject {
public:
    /// Suffix of the league-reached analytics checkpoint.
    std::string analyticsId;
    /// Trophy balance at which the league counts as reached; leagues are ordered by it.
    int trophiesRequired = 0;
    PackId unlockedAt;
    LocalizedString displayName;
    AssetReference icon;
    glm::vec4 backgroundColor{1};
    /// The material of the scrolling background, by shader name.
    std::string backgroundScrollMat;
    /// Share of players shown in the league header.
    int playersPercentage = 0;
    std::vector<std::unique_ptr<TrophyRoadLeagueTier>> tiers;

    /// Links every tier to this league, then gives each tier whose guid an earlier tier already holds a new one made
    /// from its place in the league, with a warning. The new guid is never written back, but every run makes the same.
    void Init();
    /// Whether the player's pack position has reached `unlockedAt`.
    bool CanUnlock() const { return unlockedAt.IsElapsed(); }

    void Fields(Archive& archive) override;
};

}  // namespace TrophyRoad

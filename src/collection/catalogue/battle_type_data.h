#pragma once

#include <string>
#include <vector>

#include "core/services/caches/asset_reference.h"
#include "engine/data/resources.h"

/// One move of a battle type: its name and its damage.
struct MoveData {
    std::string displayName;
    int damage = 0;
    void Fields(Archive& archive);
};

namespace BattleGame {

/// A card's battle type (one element): its title and icon, the types it beats and its moves.
class BattleTypeData : public Asset {
public:
    std::string title;
    AssetReference icon;
    std::vector<BattleTypeData*> winAgainst;
    std::vector<MoveData> moves;

    bool Beats(const BattleTypeData* other) const;
    void Fields(Archive& archive) override;
};

}  // namespace BattleGame

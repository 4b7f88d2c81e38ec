#pragma once

#include <map>
#include <vector>

#include "collection/catalogue/catalogue_enums.h"
#include "engine/scene/component.h"

class CardData;
class CardSet;
namespace BattleGame {
class BattleTypeData;
}
namespace TrophyRoad {
class TrophyRoadLeagueData;
}

/// The persistent card database: loads every card, set and trophy-road league when it wakes, links the catalogue and
/// then the leagues, and hands out each set's cards of a battle type or a colour category in turn, in an order
/// shuffled once at start-up, so every card of a key comes once before any comes again. It wakes after the guid
/// registry and before the save store. A second copy destroys itself.
class ScriptableDB final : public Component {
public:
    static constexpr int ExecutionOrder = -900;

    bool logSetErrors = false;
    std::vector<CardData*> cardDataList;
    /// The sets in the order of the catalogue's root, so a set's position here is its `setIndex`.
    std::vector<CardSet*> cardSetList;

    ~ScriptableDB() override;

    /// Throws when no database has woken.
    static ScriptableDB& Instance();
    static bool Exists();

    /// The trophy-road leagues in load order.
    const std::vector<TrophyRoad::TrophyRoadLeagueData*>& Leagues() const { return _leagues; }

    CardData* GetRandomCardByBattleType(const CardSet* set, const BattleGame::BattleTypeData* battleType);
    CardData* GetRandomCardByColorCategory(const CardSet* set, ColorCategory colorCategory);

private:
    struct LookupTable {
        std::vector<std::pair<const BattleGame::BattleTypeData*, std::vector<CardData*>>> cardsByBattleType;
        std::vector<std::pair<ColorCategory, std::vector<CardData*>>> cardsByColorCategory;
    };

    void Awake() override;
    void Load();
    void BuildLookups();
    LookupTable* TableOf(const CardSet* set);

    std::vector<std::pair<const CardSet*, LookupTable>> _lookupTables;
    std::vector<TrophyRoad::TrophyRoadLeagueData*> _leagues;
};

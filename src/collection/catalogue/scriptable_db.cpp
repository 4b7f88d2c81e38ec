/*
 * Loads the catalogue, initialises it and deals cards from it by key. `Awake` runs the steps in a
 * fixed order: load, reset the sets, initialise them, initialise the leagues, then build one
 * lookup table per set. The two getters find the set's table, then the key's list, and rotate that
 * list, so each call changes what the next one returns. Battle type and colour lists rotate
 * independently, even though they share cards.
 */
#include "collection/catalogue/scriptable_db.h"

#include <string>

#include "collection/catalogue/battle_type_data.h"
#include "collection/catalogue/card_data.h"
#include "collection/catalogue/card_set.h"
#include "collection/catalogue/global_data.h"
#include "core/persistent_singleton.h"
#include "core/services/random/game_util.h"
#include "modes/trophy_road/trophy_road_league_data.h"
#include "platform/log.h"

namespace {

using Singleton = PersistentSingleton<ScriptableDB>;

/// "Red"; a value outside the enumeration is named by its number.
std::string ColorName(ColorCategory category) {
    constexpr const char* Names[] = {"Blue", "Red", "Yellow", "Green", "Black", "White"};
    // A negative value turns into a huge unsigned index, so the single upper bound check covers
    // both ends.
    const auto index = static_cast<size_t>(category);
    return index < std::size(Names) ? Names[index] : std::to_string(static_cast<int>(category));
}

// Takes the first card of a list and moves it to the end.
CardData* Rotate(std::vector<CardData*>& cards) {
    // The list must not be empty. `BuildLookups` ensures that by creating a list only when it has
    // a card to put in it. A list X, Y, Z deals X, Y, Z, then X again.
    CardData* first = cards.front();
    std::rotate(cards.begin(), cards.begin() + 1, cards.end());
    return first;
}

// Finds the key's list or appends an empty one. The returned reference holds only until the next
// new key, since appending may move the lists, so callers use it at once.
template <class Key>
std::vector<CardData*>& ListFor(std::vector<std::pair<Key, std::vector<CardData*>>>& lists, Key key) {
    for (auto& [existing, cards] : lists)
        if (existing == key) return cards;
    return lists.emplace_back(key, std::vector<CardData*>{}).second;
}

}  // namespace

ScriptableDB::~ScriptableDB() { Singleton::Release(*this); }

ScriptableDB& ScriptableDB::Instance() {
    if (!Singleton::Get()) throw std::logic_error("The card database is used before it has woken");
    return *Singleton::Get();
}

bool ScriptableDB::Exists() { return Singleton::Get() != nullptr; }

void ScriptableDB::Awake() {
    // A copy that fails to claim the singleton stops here, before loading or resetting anything.
    if (!Singleton::Claim(*this)) return;
    Load();
    // A separate pass, so that every set has been reset before the first one is initialised.
    for (CardSet* set : cardSetList) set->ResetData();
    for (size_t i = 0; i < cardSetList.size(); ++i) cardSetList[i]->InitializeData(static_cast<int>(i), logSetErrors);
    for (TrophyRoad::TrophyRoadLeagueData* league : _leagues) league->Init();
    BuildLookups();
}

void ScriptableDB::Load() {
    cardDataList = Resources::LoadAll<CardData>("ScriptableData/Cards/");
    // The root's order is the progression order, so the sets it lists come first, in that order; any other set follows.
    std::vector<CardSet*> found = Resources::LoadAll<CardSet>("ScriptableData/Sets/");
    cardSetList.clear();
    // `Sets()` goes through `Instance()`, which throws without the root file, so its presence is
    // tested first. Without it the sets keep their load order.
    if (Resources::Load<GlobalData>(GlobalData::ResourcePath))
        for (CardSet* set : GlobalData::Sets())
            if (std::ranges::find(found, set) != found.end()) cardSetList.push_back(set);
    // If the root lists B, A and the folder yields A, B, C, the result is B, A, C.
    for (CardSet* set : found)
        if (std::ranges::find(cardSetList, set) == cardSetList.end()) cardSetList.push_back(set);
    _leagues = Resources::LoadAll<TrophyRoad::TrophyRoadLeagueData>("ScriptableData/TrophyRoad");
}

void ScriptableDB::BuildLookups() {
    _lookupTables.clear();
    for (const CardSet* set : cardSetList) {
        LookupTable& table = _lookupTables.emplace_back(set, LookupTable{}).second;
        for (CardData* card : set->cards) {
            if (!card->battleType)
                Log::Warning("Card {} hasn't a battleType!", card->cardName);
            else
                ListFor<const BattleGame::BattleTypeData*>(table.cardsByBattleType, card->battleType).push_back(card);
            // Outside the battle type check, so a card without a battle type can still be dealt by
            // colour.
            ListFor(table.cardsByColorCategory, card->GetColorCategory()).push_back(card);
        }
    }
    // Shuffling waits until every list is complete; later calls only rotate, which keeps this
    // order for the whole run.
    for (auto& [set, table] : _lookupTables) {
        for (auto& [type, cards] : table.cardsByBattleType) GameUtil::Shuffle(cards);
        for (auto& [category, cards] : table.cardsByColorCategory) GameUtil::Shuffle(cards);
    }
}

ScriptableDB::LookupTable* ScriptableDB::TableOf(const CardSet* set) {
    for (auto& [owner, table] : _lookupTables)
        if (owner == set) return &table;
    Log::Error("There's no set {}!", set ? set->AssetName() : "none");
    return nullptr;
}

// Returns null, after logging an error, when the set has no table or none of its cards has the
// battle type.
CardData* ScriptableDB::GetRandomCardByBattleType(const CardSet* set, const BattleGame::BattleTypeData* battleType) {
    LookupTable* table = TableOf(set);
    if (!table) return nullptr;
    for (auto& [type, cards] : table->cardsByBattleType)
        if (type == battleType) return Rotate(cards);
    Log::Error("There's no cards with battleType {}!", battleType ? battleType->title : "none");
    return nullptr;
}

CardData* ScriptableDB::GetRandomCardByColorCategory(const CardSet* set, ColorCategory colorCategory) {
    LookupTable* table = TableOf(set);
    if (!table) return nullptr;
    for (auto& [category, cards] : table->cardsByColorCategory)
        if (category == colorCategory) return Rotate(cards);
    Log::Error("There's no cards with colorCategory {}!", ColorName(colorCategory));
    return nullptr;
}

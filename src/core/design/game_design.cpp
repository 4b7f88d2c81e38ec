/*
 * Loads the design asset on first use and serves its settings through static accessors. They all
 * go through `Instance`, which reloads the asset when the resource generation changes and rebuilds
 * the index from mini-game state to settings. The typed accessors look a state name up in that
 * index and check the class of what they find. Pointers obtained here should not be kept across a
 * resource reset.
 */
#include "core/design/game_design.h"

#include <stdexcept>
#include <utility>

#include "platform/log.h"

GameDesign* GameDesign::Instance() {
    // The design is loaded again once the loaded objects have been forgotten.
    if (_instance && _loadedIn == Resources::Generation()) return _instance;
    // A failed load leaves `_instance` null, so the next call tries again; only the error message
    // is limited to one until `Reset`.
    _loadedIn = Resources::Generation();
    _instance = Resources::Load<GameDesign>(ResourcePath);
    if (!_instance) {
        if (!std::exchange(_missingReported, true)) Log::Error("There are no design settings at {}", ResourcePath);
        return nullptr;
    }
    _instance->Index();
    return _instance;
}

void GameDesign::Reset() {
    _instance = nullptr;
    _missingReported = false;
}

// Empty entries are skipped, but a bad or repeated game type ends the indexing: entries before it
// can be looked up, later ones cannot, though `GameSettingsList` still returns them.
void GameDesign::Index() {
    for (GameSettings* settings : gameSettingsList) {
        if (!settings) continue;
        const auto type = settings->MiniGameType();
        if (!type) {
            Log::Error("{}: gameType \"{}\" names no mini-game state", settings->AssetPath(),
                       settings->gameType.fullName);
            return;
        }
        if (!_gameTypeToSettings.try_emplace(std::string(*type), settings).second) {
            Log::Error("{}: {} already has settings", settings->AssetPath(), *type);
            return;
        }
    }
}

// Null means either that there is no design or that this state has no settings.
GameSettings* GameDesign::Indexed(std::string_view stateTypeName) {
    GameDesign* design = Instance();
    if (!design) return nullptr;
    const auto found = design->_gameTypeToSettings.find(stateTypeName);
    return found == design->_gameTypeToSettings.end() ? nullptr : found->second;
}

GameSettings* GameDesign::GetSettings(const std::type_info& type) { return Indexed(Types::Readable(type)); }

GameSettings* GameDesign::GetSettings(std::string_view fullName) {
    const auto type = GameTypeSerialized{std::string(fullName)}.MinigameType();
    // A name that is no mini-game state throws, whereas a valid state without settings gives null.
    if (!type) throw std::invalid_argument("\"" + std::string(fullName) + "\" is not a mini-game state");
    return Indexed(*type);
}

const std::vector<GameSettings*>& GameDesign::GameSettingsList() {
    // The function returns a reference, so the empty list must outlive the call.
    static const std::vector<GameSettings*> none;
    GameDesign* design = Instance();
    return design ? design->gameSettingsList : none;
}

// Missing settings give null, but settings of the wrong class throw, which separates absent data
// from wrongly authored data. The template is defined here, so it can only be instantiated in this
// source file.
template <class T>
T* GameDesign::Typed(std::string_view stateTypeName) {
    GameSettings* settings = Indexed(stateTypeName);
    if (!settings) return nullptr;
    T* typed = dynamic_cast<T*>(settings);
    if (!typed)
        throw DataError(settings->AssetPath() + ".json: the settings of " + std::string(stateTypeName) + " must be a " +
                        Types::Readable(typeid(T)));
    return typed;
}

SortSettings* GameDesign::Sort() { return Typed<SortSettings>("SortGameState"); }
JigsawSettings* GameDesign::Jigsaw() { return Typed<JigsawSettings>("JigsawGameState"); }
MemorySettings* GameDesign::Memory() { return Typed<MemorySettings>("MemoryGameState"); }
MahjongSettings* GameDesign::Mahjong() { return Typed<MahjongSettings>("MahjongGameState"); }
CardJamSettings* GameDesign::CardJam() { return Typed<CardJamSettings>("CardJamGameState"); }
MatchCardsSettings* GameDesign::MatchCards() { return Typed<MatchCardsSettings>("MatchCardsGameState"); }
FindFakeSettings* GameDesign::FindFake() { return Typed<FindFakeSettings>("FindFakeGameState"); }
BattleSettings* GameDesign::Battle() { return Typed<BattleSettings>("BattleGameState"); }

DebugSettings& GameDesign::Debug() {
    // Lets callers read switches without a null check. The object is shared and mutable, so a
    // switch set on it while no design is loaded stays set for later calls that fall back to it.
    static DebugSettings allOff;
    GameDesign* design = Instance();
    return design && design->debugSettings ? *design->debugSettings : allOff;
}

// Null without a design and also when the design leaves the field empty, so callers must check,
// unlike with `Debug`.
MonetizationSettings* GameDesign::Monetization() {
    GameDesign* design = Instance();
    return design ? design->monetizationSettings : nullptr;
}

ThreeCardGameSettings* GameDesign::ThreeCard() {
    GameDesign* design = Instance();
    return design ? design->threeCardGameSettings : nullptr;
}

// The index is not archived; `Instance` derives it from `gameSettingsList` after loading.
void GameDesign::Fields(Archive& archive) {
    archive("gameSettingsList", gameSettingsList);
    archive("luckySpinSettings", luckySpinSettings);
    archive("debugSettings", debugSettings);
    archive("tournamentBattleSettings", tournamentBattleSettings);
    archive("trophyRoadSettings", trophyRoadSettings);
    archive("monetizationSettings", monetizationSettings);
    archive("threeCardGameSettings", threeCardGameSettings);
    archive("ascensionSettings", ascensionSettings);
}

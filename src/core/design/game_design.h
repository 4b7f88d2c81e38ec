#pragma once

#include <map>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "core/debug/debug_settings.h"
#include "core/design/economy_settings.h"
#include "core/design/minigame_settings.h"
#include "engine/data/resources.h"

/// The root of the designers' tuning: the settings of each level mini-game, indexed by its state type, and the
/// settings of the debug switches, the battle, the trophy road, monetisation, the three-card game, the lucky spin and
/// ascension. Loaded from "ScriptableData/GameDesign" on first use and read-only afterwards.
///
/// Settings that belong to features above the core are held as authored objects and read typed through the
/// templated accessors (`GameDesign::TrophyRoad<TrophyRoadSettings>()`). Indexing runs once per load: a mini-game
/// named twice, or a game type that names no mini-game, is logged as an error and ends the indexing there.
class GameDesign : public Asset {
public:
    static constexpr std::string_view ResourcePath = "ScriptableData/GameDesign";

    std::vector<GameSettings*> gameSettingsList;
    Asset* luckySpinSettings = nullptr;
    DebugSettings* debugSettings = nullptr;
    Asset* tournamentBattleSettings = nullptr;
    Asset* trophyRoadSettings = nullptr;
    MonetizationSettings* monetizationSettings = nullptr;
    ThreeCardGameSettings* threeCardGameSettings = nullptr;
    Asset* ascensionSettings = nullptr;

    /// The loaded object; null when the assets have none, which is logged once as an error.
    static GameDesign* Instance();
    /// Forgets the loaded object, for a world that starts again with other assets.
    static void Reset();

    /// The settings of a mini-game state type; null for a type without settings (the shop, say).
    static GameSettings* GetSettings(const std::type_info& type);
    template <class T>
    static GameSettings* GetSettings() {
        return GetSettings(typeid(T));
    }
    /// By a stored full type name; throws `std::invalid_argument` when it names no mini-game state.
    static GameSettings* GetSettings(std::string_view fullName);
    static const std::vector<GameSettings*>& GameSettingsList();

    static SortSettings* Sort();
    static JigsawSettings* Jigsaw();
    static MemorySettings* Memory();
    static MahjongSettings* Mahjong();
    static CardJamSettings* CardJam();
    static MatchCardsSettings* MatchCards();
    static FindFakeSettings* FindFake();
    static BattleSettings* Battle();

    /// The debug switches; all off when none are authored.
    static DebugSettings& Debug();
    static MonetizationSettings* Monetization();
    static ThreeCardGameSettings* ThreeCard();
    template <class T = Asset>
    static T* TournamentBattle() {
        return Linked<T>(&GameDesign::tournamentBattleSettings);
    }
    template <class T = Asset>
    static T* TrophyRoad() {
        return Linked<T>(&GameDesign::trophyRoadSettings);
    }
    template <class T = Asset>
    static T* LuckySpinSettings() {
        return Linked<T>(&GameDesign::luckySpinSettings);
    }
    template <class T = Asset>
    static T* AscensionSettings() {
        return Linked<T>(&GameDesign::ascensionSettings);
    }

    void Fields(Archive& archive) override;

private:
    template <class T>
    static T* Linked(Asset* GameDesign::* field) {
        GameDesign* design = Instance();
        return design ? dynamic_cast<T*>(design->*field) : nullptr;
    }
    /// The settings under a mini-game state, as its own class; throws `DataError` when authored as another.
    template <class T>
    static T* Typed(std::string_view stateTypeName);
    static GameSettings* Indexed(std::string_view stateTypeName);
    void Index();

    static inline GameDesign* _instance = nullptr;
    static inline bool _missingReported = false;
    static inline uint64_t _loadedIn = 0;
    std::map<std::string, GameSettings*, std::less<>> _gameTypeToSettings;
};

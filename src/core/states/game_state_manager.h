#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class GameState;

/// What the manager's start needs of the save store and of the features above the core; `app/` fills it in before
/// the main scene is built. A missing hook does what is noted beside it.
struct GameStartLinks {
    /// The states the start enters, by the saved phase or a debug shortcut, and that the collection unlocker walks.
    const std::type_info* shopState = nullptr;
    const std::type_info* unpackState = nullptr;
    const std::type_info* binderState = nullptr;
    const std::type_info* promoBoxState = nullptr;
    const std::type_info* singleCardUnpackState = nullptr;
    const std::type_info* threeCardGameState = nullptr;
    const std::type_info* tournamentBattleState = nullptr;

    /// The player section's saved game-loop phase, as its number; none reads 0, the home shop.
    std::function<int32_t()> savedGameLoopPhase;
    /// Marks the tutorial completed in the player section (the `skipTutorial` switch); none does nothing.
    std::function<void()> completeTutorial;
    /// Whether the player's Money covers the current pool's progression pack; none reads true.
    std::function<bool()> hasMoneyToBuyPacks;
    /// Leaves the choice to what follows a pack (promo box, album or shop); none enters the shop with a move.
    std::function<void()> goToNextState;
    /// Tells the pack opening to prepare the saved pack in its `Init`; none does nothing.
    std::function<void()> setupPackInstantly;
    /// Draws the three-card game's card before the debug shortcut enters it; none does nothing.
    std::function<void()> drawThreeCardGameCard;
    /// Lifts the logo that covers the main scene as it starts; none shows the scene at once.
    std::function<void()> logoOut;
    /// Covers the screen with the logo and runs `middle` while it is covered; none runs `middle` at once.
    std::function<void(std::function<void()> middle)> logoInOut;
    /// The main-menu-loaded and gameplay-started analytics events; none sends nothing.
    std::function<void()> mainMenuLoaded;
    std::function<void()> gameplayStarted;
};

/// The one state machine of the main scene. States register themselves by type when they wake; `SetState` is the
/// only way to change state, and it ties the change to the camera: the old state's `Exit`, the new state's `Init`,
/// the switch to the new state's pose, then the old state's `Dispose` and the new state's `Enter` when the camera
/// arrives (inside the call for a cut). A state without a pose gets `Init` but never `Enter`. Changes may nest: a
/// state's operation may change state, and the outer change goes on from where it was.
///
/// When it starts it applies the debug switches, lifts the logo and enters the state that the saved game-loop
/// phase names, so a restart resumes the core loop. Problems (unknown or doubled states) are logged as warnings and
/// change nothing; nothing is thrown. A scene singleton that must wake before the states (-10).
class GameStateManager : public Component {
public:
    static constexpr int ExecutionOrder = -20;

    struct Entry {
        std::type_index type;
        std::string name;
        Ref<GameState> state;
    };

    /// The eight level mini-game states, by full type name, in this order.
    static constexpr std::array<std::string_view, 8> GameStates = {
        "SortGameState",    "JigsawGameState",     "MemoryGameState",   "MahjongGameState",
        "CardJamGameState", "MatchCardsGameState", "FindFakeGameState", "BattleGameState"};

    static inline GameStartLinks links;

    // A world that ends destroys its components without `OnDestroy`.
    ~GameStateManager() override { Release(); }

    static GameStateManager* Instance() { return _instance; }

    /// Registers a state under its type; a second state of a type is refused with a warning.
    static void AddState(GameState& state);
    static const std::vector<Entry>& States();
    /// The current state, null before the first change.
    static GameState* State();
    /// The state before the latest change, null before the second.
    static GameState* LastState();
    /// The type name of the last state entered; empty before the first `Enter`.
    static std::string EnteredStateName();
    /// Whether the current state is one of `GameStates`; false when there is none.
    static bool IsCurrentStateGameState();

    template <class T>
    static void SetState(bool immediately) {
        SetState(typeid(T), immediately);
    }
    static void SetState(const std::type_info& type, bool immediately);
    /// A state type that may be unlinked: none is warned of like an unknown type.
    static void SetState(const std::type_info* type, bool immediately);
    /// By full type name, for states above the core.
    static void SetState(std::string_view typeName, bool immediately);

    /// Plays the logo transition and, while the logo covers the screen, cuts to the state.
    template <class T>
    static void SetStateWithTransition() {
        SetStateWithTransition(typeid(T));
    }
    static void SetStateWithTransition(const std::type_info& type);
    static void SetStateWithTransition(std::string_view typeName);

protected:
    void Awake() override;
    void Start() override { InitializeState(); }
    void OnDestroy() override { Release(); }

private:
    void Release() {
        if (_instance == this) _instance = nullptr;
    }
    void InitializeState();
    void EnterSavedPhase();
    static GameState* Registered(std::type_index type);
    static GameState* Registered(std::string_view typeName);
    static void Change(GameState& next, bool immediately);
    static void Restart(GameState& state);
    static void Arrived(std::optional<std::type_index> lastType, std::type_index currentType);

    static inline GameStateManager* _instance = nullptr;

    std::vector<Entry> _states;
    Ref<GameState> _currentState;
    Ref<GameState> _lastState;
    Ref<GameState> _enteredState;
};

/*
 * Keeps the registered states and tracks the current, last and entered ones. A request from
 * `SetState` looks up its target, and `Change` moves the references, runs `Exit` and `Init`, and
 * hands the camera a callback that ends in `Arrived`, where the old state is disposed of and the
 * new one entered. At the start, `InitializeState` picks the first state from the debug flow or
 * the saved phase and goes through the same path.
 */
#include "core/states/game_state_manager.h"

#include <algorithm>

#include "core/camera/camera_manager.h"
#include "core/debug/debug_settings.h"
#include "core/design/game_design.h"
#include "core/states/game_state.h"
#include "engine/data/archive.h"
#include "platform/log.h"

namespace {

// The saved resume points of the core loop, by their saved numbers (there is no 3).
constexpr int32_t Home = 0, Unpack = 1, BinderGame = 2, PromoBox = 4, SingleCardUnpack = 5;

// Lets `States` return a reference even when there is no manager, so a lookup then finds nothing.
const std::vector<GameStateManager::Entry> NoStates;

}  // namespace

void GameStateManager::Awake() { _instance = this; }

void GameStateManager::AddState(GameState& state) {
    if (!_instance) {
        Log::Error("{} woke before the state manager and is not registered", state.TypeName());
        return;
    }
    // Applied to a polymorphic reference, `typeid` gives the dynamic type, so a subclass registers
    // as itself and not as `GameState`.
    const std::type_index type = typeid(state);
    if (Registered(type)) {
        Log::Warning("State machine already contains state of type {}", state.TypeName());
        return;
    }
    // The name is stored with the entry, so a lookup by name need not build a string for each
    // state it passes.
    _instance->_states.push_back({type, state.TypeName(), state});
}

const std::vector<GameStateManager::Entry>& GameStateManager::States() {
    return _instance ? _instance->_states : NoStates;
}

GameState* GameStateManager::State() { return _instance ? _instance->_currentState.Get() : nullptr; }
GameState* GameStateManager::LastState() { return _instance ? _instance->_lastState.Get() : nullptr; }

std::string GameStateManager::EnteredStateName() {
    GameState* entered = _instance ? _instance->_enteredState.Get() : nullptr;
    return entered ? entered->TypeName() : std::string();
}

bool GameStateManager::IsCurrentStateGameState() {
    GameState* current = State();
    // Full names are compared, so a state inside a namespace matches only if it is listed with its
    // prefix.
    return current && std::ranges::find(GameStates, current->TypeName()) != GameStates.end();
}

GameState* GameStateManager::Registered(std::type_index type) {
    for (const Entry& entry : States())
        if (entry.type == type) return entry.state.Get();
    return nullptr;
}

GameState* GameStateManager::Registered(std::string_view typeName) {
    for (const Entry& entry : States())
        if (entry.name == typeName) return entry.state.Get();
    return nullptr;
}

void GameStateManager::SetState(const std::type_info& type, bool immediately) {
    if (GameState* found = Registered(std::type_index(type)))
        Change(*found, immediately);
    else
        Log::Warning("State machine doesn't contains state of type {}", Types::Readable(type));
}

void GameStateManager::SetState(const std::type_info* type, bool immediately) {
    if (type)
        SetState(*type, immediately);
    else
        Log::Warning("State machine doesn't contains state of type (none linked)");
}

void GameStateManager::SetState(std::string_view typeName, bool immediately) {
    if (GameState* found = Registered(typeName))
        Change(*found, immediately);
    else
        Log::Warning("State machine doesn't contains state of type {}", typeName);
}

void GameStateManager::SetStateWithTransition(const std::type_info& type) {
    // Captures the address because a `type_info` cannot be copied; the object itself lasts until
    // the program ends.
    auto cut = [type = &type] { SetState(*type, true); };
    if (links.logoInOut)
        links.logoInOut(cut);
    else
        cut();
}

void GameStateManager::SetStateWithTransition(std::string_view typeName) {
    // The name is copied into a string, because the transition may run `cut` after the text behind
    // the caller's view has gone.
    auto cut = [name = std::string(typeName)] { SetState(name, true); };
    if (links.logoInOut)
        links.logoInOut(cut);
    else
        cut();
}

void GameStateManager::Change(GameState& next, bool immediately) {
    Log::Info("Set State {}", next.TypeName());
    GameStateManager& self = *_instance;
    // Both references move before `Exit` and `Init` run, so when `Exit` begins, `State()` already
    // gives the new state and `LastState()` the old one.
    self._lastState = self._currentState;
    self._currentState = next;
    // Equal references mean the current state was set again; `LastState()` then names that same
    // state too.
    if (self._lastState == self._currentState) return Restart(next);

    if (GameState* last = self._lastState.Get()) last->Exit();
    if (GameState* current = self._currentState.Get()) current->Init();
    // A state that redirected from its `Init` started a change of its own, which moves the camera and enters the
    // state it chose; following it here as well would enter that state twice.
    if (self._currentState.Get() != &next) return;

    GameState* last = self._lastState.Get();
    GameState* current = &next;
    // Stays empty on the first change, or when the old state no longer exists, and `Arrived` then
    // has nothing to dispose of.
    std::optional<std::type_index> lastType;
    if (last) lastType = typeid(*last);
    const std::type_index currentType = typeid(*current);
    CameraManager* camera = CameraManager::Instance();
    // Without a camera there is no arrival: the new state stays current after its `Init`, but it
    // is not entered and the old one is not disposed of.
    if (!camera) {
        Log::Error("There is no camera manager to show {}", current->ToString());
        return;
    }
    // The callback carries types instead of pointers, because a camera move can outlast this call
    // and a state may be destroyed meanwhile; `Arrived` looks both up again and skips one that is
    // gone.
    camera->SwitchCamera(current->ToString(), immediately, [lastType, currentType] { Arrived(lastType, currentType); });
}

// Takes one state through its whole cycle without the camera. `Dispose` comes before `Init` here,
// while a change between two states runs the new state's `Init` first.
void GameStateManager::Restart(GameState& state) {
    Log::Warning("The current state is already set to {}", state.ToString());
    // Any of these steps may destroy the state, so the reference is tested again before the next
    // one.
    Ref<GameState> kept = state;
    state.Exit();
    if (kept) kept->Dispose();
    if (kept) kept->Init();
    if (kept) kept->Enter();
    if (kept && _instance) _instance->_enteredState = kept;
}

void GameStateManager::Arrived(std::optional<std::type_index> lastType, std::type_index currentType) {
    if (lastType)
        if (GameState* last = Registered(*lastType)) last->Dispose();
    if (GameState* current = Registered(currentType)) {
        // Recorded before `Enter`, so if that call cuts to a further state, the later state's
        // record is the one that remains.
        if (_instance) _instance->_enteredState = *current;
        current->Enter();
    }
}

void GameStateManager::InitializeState() {
    const DebugSettings& debug = GameDesign::Debug();
    debug.LoadDebugSettings();
    if (!debug.skipSpecialOffers && links.logoOut) links.logoOut();

    // Both shortcuts return early, skipping the tutorial switch, the saved phase and the two
    // analytics hooks below.
    switch (debug.flowModifier) {
        case DebugSettings::FlowModifier::ThreeCardGame:
            if (links.drawThreeCardGameCard) links.drawThreeCardGameCard();
            SetState(links.threeCardGameState, true);
            return;
        case DebugSettings::FlowModifier::TournamentBattle: SetState(links.tournamentBattleState, true); return;
        case DebugSettings::FlowModifier::None: break;
    }

    if (debug.skipTutorial && links.completeTutorial) links.completeTutorial();
    EnterSavedPhase();
    if (links.mainMenuLoaded) links.mainMenuLoaded();
    if (links.gameplayStarted) links.gameplayStarted();
}

void GameStateManager::EnterSavedPhase() {
    int32_t phase = links.savedGameLoopPhase ? links.savedGameLoopPhase() : Home;
    if (phase != Home && phase != Unpack && phase != BinderGame && phase != PromoBox && phase != SingleCardUnpack) {
        // A phase this build does not know would leave the game on no state at all, on every start.
        Log::Warning("Unknown saved game-loop phase {}; starting at home", phase);
        phase = Home;
    }
    switch (phase) {
        case Unpack:
            // Must precede the change: the cut below runs the state's `Init` inside `SetState`,
            // and the pack has to be requested by then.
            if (links.setupPackInstantly) links.setupPackInstantly();
            return SetState(links.unpackState, true);
        case BinderGame: return SetState(links.binderState, true);
        case PromoBox: return SetState(links.promoBoxState, true);
        case SingleCardUnpack: return SetState(links.singleCardUnpackState, true);
        // Reached by `Home` alone; a saved 3, for instance, was turned into `Home` above and so
        // arrives here too.
        default: break;
    }
    // The test for a missing hook comes first because calling an empty `std::function` throws.
    // With no hook, or enough money, the shop is cut to.
    if (!links.hasMoneyToBuyPacks || links.hasMoneyToBuyPacks())
        SetState(links.shopState, true);
    else if (links.goToNextState)
        links.goToNextState();
    else
        SetState(links.shopState, false);
}

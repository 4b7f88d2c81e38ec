#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/game.h"
#include "core/camera/camera_fixture.h"
#include "core/design/game_design.h"
#include "core/states/game_state.h"
#include "core/states/game_state_manager.h"
#include "engine/data/resources.h"
#include "support/paths.h"

/// States named as the game's own, in a namespace of their own, that write each operation to a journal as
/// "Shop.Init", and may run one extra step inside their next `Init` or `Enter`.
namespace Loop {

inline std::vector<std::string> journal;

struct Recorded : GameState {
    std::function<void()> duringInit, duringEnter;

    std::string Short() const { return ToString().substr(std::string("Loop::").size()); }
    void Note(const char* operation) { journal.push_back(Short() + "." + operation); }
    static void RunOnce(std::function<void()>& step) {
        if (auto once = std::exchange(step, {})) once();
    }

    void Init() override {
        GameState::Init();
        Note("Init");
        RunOnce(duringInit);
    }
    void Enter() override {
        GameState::Enter();
        Note("Enter");
        RunOnce(duringEnter);
    }
    void Exit() override {
        GameState::Exit();
        Note("Exit");
    }
    void Dispose() override {
        GameState::Dispose();
        Note("Dispose");
    }
};

struct ShopState : Recorded {};
struct UnpackState : Recorded {};
struct BinderState : Recorded {};
struct PromoBoxState : Recorded {};
struct SingleCardUnpackState : Recorded {};
struct ThreeCardGameState : Recorded {};
struct TournamentBattleState : Recorded {};
struct PoselessState : Recorded {};

}  // namespace Loop

/// The camera fixture with the state manager, the states above and a pose for each but `PoselessState`, linked as
/// the app links them, on the shipped design settings (every debug switch off). Nothing has started yet.
class GameStateTest : public CameraTest {
protected:
    GameStateManager* manager = nullptr;
    Loop::ShopState* shop = nullptr;
    Loop::UnpackState* unpack = nullptr;
    Loop::BinderState* binder = nullptr;
    Loop::PoselessState* poseless = nullptr;

    void SetUp() override {
        CameraTest::SetUp();
        RegisterGameTypes();  // the shipped design settings name authored types of every floor
        UseAssets(BakedAssetsPath());
        Loop::journal.clear();
        GameStateManager::links = Links();
        for (const char* id :
             {"Shop", "Unpack", "Binder", "PromoBox", "SingleCardUnpack", "ThreeCardGame", "TournamentBattle"})
            AddPose(std::string("Loop::") + id);
        world.Build([&] {
            manager = &Object::Create("States").Add<GameStateManager>();
            Object& states = Object::Create("Game States");
            shop = &states.Add<Loop::ShopState>();
            unpack = &states.Add<Loop::UnpackState>();
            binder = &states.Add<Loop::BinderState>();
            states.Add<Loop::PromoBoxState>();
            states.Add<Loop::SingleCardUnpackState>();
            states.Add<Loop::ThreeCardGameState>();
            states.Add<Loop::TournamentBattleState>();
            poseless = &states.Add<Loop::PoselessState>();
        });
    }

    void TearDown() override {
        GameStateManager::links = {};
        Resources::Clear();
        GameDesign::Reset();
    }

    static GameStartLinks Links() {
        GameStartLinks links;
        links.shopState = &typeid(Loop::ShopState);
        links.unpackState = &typeid(Loop::UnpackState);
        links.binderState = &typeid(Loop::BinderState);
        links.promoBoxState = &typeid(Loop::PromoBoxState);
        links.singleCardUnpackState = &typeid(Loop::SingleCardUnpackState);
        links.threeCardGameState = &typeid(Loop::ThreeCardGameState);
        links.tournamentBattleState = &typeid(Loop::TournamentBattleState);
        return links;
    }

    /// Starts the manager, which enters the home shop on an empty save, and forgets what that wrote.
    void StartAtShop() {
        RunFrames(1);
        Loop::journal.clear();
    }
};

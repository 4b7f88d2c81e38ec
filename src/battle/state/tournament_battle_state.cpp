#include "battle/state/tournament_battle_state.h"

#include <stdexcept>

#include "battle/board/tournament_battle_actor.h"
#include "battle/phases/draw_card_phase.h"
#include "battle/phases/end_phase.h"
#include "battle/phases/intro_phase.h"
#include "battle/phases/opponent_attack_phase.h"
#include "battle/phases/player_attack_phase.h"
#include "battle/state/tournament_battle_settings.h"
#include "battle/tutorial/tutorial_phase.h"
#include "core/debug/debug_settings.h"
#include "core/design/game_design.h"
#include "core/services/random/game_util.h"
#include "core/states/game_state_manager.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "platform/log.h"

namespace TournamentBattle {

using namespace Phases;

TournamentBattleState::~TournamentBattleState() {
    if (_instance == this) _instance = nullptr;
}

TournamentBattleSettings& TournamentBattleState::Settings() {
    // Unauthored settings play with the defaults, so tests and tools need no design file.
    static TournamentBattleSettings defaults;
    TournamentBattleSettings* authored = GameDesign::TournamentBattle<TournamentBattleSettings>();
    return authored ? *authored : defaults;
}

bool TournamentBattleState::InDebugFlow() {
    return GameDesign::Debug().flowModifier == DebugSettings::FlowModifier::TournamentBattle;
}

void TournamentBattleState::Awake() {
    GameState::Awake();
    if (_instance && _instance != this) {
        Log::Warning("Duplicate Singleton of type TournamentBattleState!");
        Destroy(GetObject());
        return;
    }
    _instance = this;
    _stateMachine = std::make_unique<StateMachine>(*this);
    _stateMachine->AddState<IntroPhase>();
    _stateMachine->AddState<PlayerAttackPhase>();
    _stateMachine->AddState<OpponentAttackPhase>();
    _stateMachine->AddState<DrawCardPhase>();
    _stateMachine->AddState<EndPhase>();
    _stateMachine->AddState<TutorialPhase>();
}

void TournamentBattleState::Start() {
    if (!InDebugFlow()) GetObject().SetActive(false);
}

void TournamentBattleState::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

void TournamentBattleState::SetPlayerDeck(std::vector<DeckCardData>& deck, bool shuffle) {
    if (shuffle) GameUtil::Shuffle(deck);
    _playerDeck = deck;
}

void TournamentBattleState::SetOpponentDeck(std::vector<DeckCardData>& deck, bool shuffle) {
    if (shuffle) GameUtil::Shuffle(deck);
    _opponentDeck = deck;
}

void TournamentBattleState::OnClick(TournamentBattleCard& card) {
    if (auto* phase = dynamic_cast<PlayerAttackPhase*>(CurrentPhase())) phase->OnClick(card);
}

TournamentBattleActor& TournamentBattleState::GetOpponentActor(const TournamentBattleActor& actor) const {
    return &actor == Player.Get() ? *Opponent : *Player;
}

void TournamentBattleState::Cleanup() {
    if (Player) Player->Cleanup();
    if (Opponent) Opponent->Cleanup();
}

void TournamentBattleState::Init() {
    GameState::Init();
    GetObject().SetActive(true);
}

void TournamentBattleState::Enter() {
    GameState::Enter();
    _gameEnded = false;
    OnBattleStart.Raise();
    SetPhase<IntroPhase>();
}

void TournamentBattleState::Dispose() {
    GameState::Dispose();
    GetObject().SetActive(false);
}

Routine TournamentBattleState::Co_GameCompleted(BattleMatchResult result) {
    Log::Info("GAME COMPLETED!");
    _gameEnded = true;
    OnBattleEnd.Raise(result);
    co_await Wait::Seconds(1);
    if (result == BattleMatchResult::Win) co_await EndPhase::Co_DestroyPlayerCards();
    _challengeMatch = false;
    _opponentName.clear();
    co_await Wait::Seconds(2.5f);
    Cleanup();
    Log::Info("Battle ended: {}", BattleMatchResultName(result));
    if (InDebugFlow()) {
        // The next battle starts in the next frame, once the routines of this one have seen it end and unwound.
        // Started from inside them, it would find them going on in it: a refill they were about to make would deal
        // the new deck's top card while the deck is still being laid out, and the card would settle over another.
        World::Current().Post([] { GameStateManager::SetState<TournamentBattleState>(true); });
        co_return;
    }
    OnBattleResult.Raise(result);
}

void TournamentBattleState::Debug_GameCompleted(BattleMatchResult result) { StartRoutine(Co_GameCompleted(result)); }

}  // namespace TournamentBattle

#pragma once

#include <memory>
#include <vector>

#include "battle/battle_match_result.h"
#include "battle/battle_side.h"
#include "battle/deck_card_data.h"
#include "core/services/state/state_machine.h"
#include "core/states/game_state.h"
#include "engine/events/event.h"
#include "engine/routines/routine.h"
#include "engine/scene/ref.h"

class ScreenShake;

namespace TournamentBattle {

class TournamentBattleActor;
class TournamentBattleCard;
class TournamentBattleSettings;

/// The game state in which one card battle is fought. The modes (and the designers' debug flow) hand both decks
/// over with `SetPlayerDeck` and `SetOpponentDeck`, subscribe to `OnBattleResult` and switch to this state; the
/// battle then runs by itself through its phase machine on the board and ends with the game-completed sequence,
/// which raises `OnBattleEnd` with the board intact and `OnBattleResult` once both sides are cleared. A battle is
/// never saved.
///
/// All battle timing lives in routines started on this component: deactivating its object (which `Dispose` does)
/// stops every phase, damage step and payout at once. `GameEnded` is the one stop flag every phase step tests
/// before it goes on, so the game-completed sequence runs at most once a battle. A scene singleton: a second copy
/// destroys its object with a warning.
class TournamentBattleState final : public GameState {
public:
    using StateMachine = ::StateMachine<TournamentBattleState>;
    using Phase = StateMachine::State;

    static inline Event<> OnBattleStart;
    static inline Event<Phase*> OnPhaseChanged;
    static inline Event<BattleMatchResult> OnBattleEnd;
    /// Not raised in the debug flow, which starts the next battle instead.
    static inline Event<BattleMatchResult> OnBattleResult;

    Ref<TournamentBattleActor> Player;
    Ref<TournamentBattleActor> Opponent;
    Ref<ScreenShake> ScreenShake;

    ~TournamentBattleState() override;
    static TournamentBattleState* Instance() { return _instance; }
    static TournamentBattleSettings& Settings();

    bool GameEnded() const { return _gameEnded; }
    /// The decks as last handed over. Shuffling reorders the caller's own list in place; the battle keeps a copy of
    /// it, so a caller's list may go before the battle does. The first entry is drawn first.
    const std::vector<DeckCardData>& PlayerDeck() const { return _playerDeck; }
    const std::vector<DeckCardData>& OpponentDeck() const { return _opponentDeck; }
    void SetPlayerDeck(std::vector<DeckCardData>& deck, bool shuffle);
    void SetOpponentDeck(std::vector<DeckCardData>& deck, bool shuffle);
    /// A trophy-road challenge match pays its win twice. The trophy road says so just before it enters the state;
    /// every battle's end clears it, so no later battle of another mode inherits it.
    bool ChallengeMatch() const { return _challengeMatch; }
    void SetChallengeMatch(bool challengeMatch) { _challengeMatch = challengeMatch; }
    /// The rival's nickname as the versus panel revealed it; empty for a match the panel did not present. Every
    /// battle's end clears it, so a later match without the panel names no earlier rival.
    const std::string& OpponentName() const { return _opponentName; }
    void SetOpponentName(std::string name) { _opponentName = std::move(name); }

    Phase* CurrentPhase() const { return _stateMachine->CurrentState(); }
    template <class T>
    void SetPhase() {
        _stateMachine->SetState<T>();
        OnPhaseChanged.Raise(CurrentPhase());
    }
    template <class T>
    T* GetPhase() const {
        return _stateMachine->GetState<T>();
    }

    /// A tap released on a card: forwarded to the player's attack phase while it is current, ignored otherwise.
    void OnClick(TournamentBattleCard& card);
    TournamentBattleActor& GetOpponentActor(const TournamentBattleActor& actor) const;
    /// Both sides destroy every card in their piles, hands and grounds.
    void Cleanup();

    /// Reports the result, pays a win and clears the board; the refill that found the end waits for it.
    Routine Co_GameCompleted(BattleMatchResult result);
    /// The designers' shortcut: ends the battle now with that result, whatever the board shows.
    void Debug_GameCompleted(BattleMatchResult result);

    /// The class name without "State" and without its namespace: the camera pose "TournamentBattle".
    std::string ToString() const override { return "TournamentBattle"; }
    void Init() override;
    void Enter() override;
    void Dispose() override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static bool InDebugFlow();

    static inline TournamentBattleState* _instance = nullptr;
    std::unique_ptr<StateMachine> _stateMachine;
    std::vector<DeckCardData> _playerDeck;
    std::vector<DeckCardData> _opponentDeck;
    bool _gameEnded = false;
    bool _challengeMatch = false;
    std::string _opponentName;
};

}  // namespace TournamentBattle

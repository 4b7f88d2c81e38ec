#pragma once

#include <vector>

#include "core/design/minigame_settings.h"
#include "engine/events/event.h"
#include "engine/routines/routine.h"
#include "engine/scene/ref.h"
#include "minigames/framework/level_game_state.h"

class CardData;
class Transform;
namespace BattleGame {
class BattleGameCard;
class BattleGameHand;
class BattleGameHelper;
class BattleTypeData;
}  // namespace BattleGame

/// The type-matchup battle level game. Both hands are dealt the same cards, face up. On each exchange the opponent
/// plays a card whose type one of the player's cards beats; the player answers with such a card: it strikes the
/// opponent's card away and pays one prize step, while a wrong answer bounces back into the hand. The level ends
/// when every exchange is won, and the state's object goes 2.5 s later. A scene singleton: a second copy destroys
/// its object.
///
/// Turns alternate, the opponent's on even indexes, and a level takes two turns per card. Only one card is in play
/// at a time: a press is taken only on the player's turn while nothing is in play. An opponent with no card to
/// play tries its other types and cards and, when none will do, the level is finished rather than left hanging.
/// `Init` cancels the hiding left over from a level before. A skip stops everything, clears both hands, pays the
/// rest and finishes the level once.
class BattleGameState final : public LevelGameState {
public:
    enum class Side : int { Opponent = 0, Player = 1 };

    /// A turn has started.
    static inline Event<> OnTurnStart;

    static constexpr float DealWait = 1.5f, HideDelay = 2.5f;

    float startDelay = 2;
    Ref<BattleGame::BattleGameHand> playerHand;
    Ref<BattleGame::BattleGameHand> opponentHand;
    Ref<BattleGame::BattleGameHelper> Helper;

    ~BattleGameState() override { Release(); }
    static BattleGameState* Instance() { return _instance; }

    const BattleLevel& LevelSettings() const { return _levelSettings; }
    int TurnIndex() const { return _turnIndex; }
    Side TurnSide() const { return _turnIndex % 2 == 0 ? Side::Opponent : Side::Player; }
    int CardsInHand() const { return _cardsInHand; }
    bool Running() const { return _running; }

    void Init() override;
    void OnClick(BattleGame::BattleGameCard& card);
    /// The player's card has landed: strikes when it wins, bounces back otherwise.
    void TryAttack();
    void EndTurn();
    bool PlayerCardWins() const;
    /// The place of the first of the player's cards that beats the opponent's card; none when none does.
    Transform* GetHintMove() const;
    void ShowHelper(float delay);
    void HideHelper();
    /// A hand's card has landed on its place.
    void OnCardPlaced(BattleGame::BattleGameHand& hand);

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void ClearLevel() override;

private:
    Routine Opening();
    void StartTurn();
    bool OpponentPlays();
    std::vector<BattleGame::BattleTypeData*> LevelTypes() const;
    BattleGame::BattleGameCard* WinningCard() const;
    void Complete();
    Routine HideLater();
    void Release() {
        if (_instance == this) _instance = nullptr;
    }

    static inline BattleGameState* _instance = nullptr;
    BattleLevel _levelSettings;
    RoutineHandle _hideCo;
    int _turnIndex = 0;
    int _cardsInHand = 0;
    bool _running = false;
};

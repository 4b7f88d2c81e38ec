#pragma once

#include <array>
#include <glm/glm.hpp>
#include <vector>

#include "engine/events/event.h"
#include "engine/scene/ref.h"
#include "minigames/framework/level_game_state.h"

class BoundColliders;

namespace MatchCardsGame {
class MatchCardsLogic;
class MatchCardsSpawner;
}  // namespace MatchCardsGame

/// The match-cards level game. Every card of the level lies twice in one physical pile; the player drags cards onto
/// the two spots at the near edge. Once both spots hold a resting card the two are compared: twins fly together
/// and vanish, each paying a prize step; different cards shake and are thrown back into the pile. The level
/// finishes 1 s after the last pair. A scene singleton: a second copy destroys its object.
///
/// A card dropped on an occupied spot sends the occupant back into the pile; one dropped on its twin's spot goes to
/// the other. A skip stops the pending check and finish, clears the pile and any pair in flight, pays the rest and
/// finishes the level once.
class MatchCardsGameState final : public LevelGameState {
public:
    static constexpr int SpotCount = 2;
    static constexpr float FinishDelay = 1, MismatchPause = 1, MergeSeconds = 0.2f;

    /// The two cards on the spots were twins.
    static inline Event<> OnMatchOk;
    static inline Event<> OnMatchFail;
    /// A check is over and the next move may start.
    static inline Event<> OnAfterMatchCheck;

    Ref<Object> respawnPositionTr;
    Ref<Object> bottomCollider;
    float goToTargetOffset = 0;
    /// The parent of the spots, in child order.
    Ref<Object> cardTargets;
    Ref<Object> returnTweenDistanceTr;
    Ref<MatchCardsGame::MatchCardsSpawner> spawner;
    /// The walls that keep the cards on this table.
    Ref<BoundColliders> bounds;
    /// The card on each spot or heading for it.
    std::array<Ref<MatchCardsGame::MatchCardsLogic>, SpotCount> CardsOnTarget;

    ~MatchCardsGameState() override { Release(); }
    static MatchCardsGameState* Instance() { return _instance; }

    const std::vector<Ref<MatchCardsGame::MatchCardsLogic>>& Cards() const { return _cards; }

    void Init() override;
    void Dispose() override;
    void CheckMatch();
    void EndGame();
    /// The card the guide's hand should drag next, and the spot it goes to; none with an error when the spots
    /// cannot tell (one card still moving onto its spot).
    MatchCardsGame::MatchCardsLogic* GetTutorialMove(glm::vec3& targetPosition) const;
    glm::vec3 TargetPosition(int index) const;
    float BottomWallZ() const;
    glm::vec3 ReturnTweenPos() const;
    glm::vec3 RespawnPosition() const;

protected:
    void Awake() override;
    void OnDestroy() override;
    void ClearLevel() override;

private:
    /// Logs an error when the respawn point, the return point or the spawn area lies beyond the walls.
    void CheckLayout() const;
    void Match(MatchCardsGame::MatchCardsLogic& first, MatchCardsGame::MatchCardsLogic& second);
    void Mismatch(MatchCardsGame::MatchCardsLogic& first, MatchCardsGame::MatchCardsLogic& second);
    void DestroyCards();
    void Release() {
        if (_instance == this) _instance = nullptr;
    }

    static inline MatchCardsGameState* _instance = nullptr;
    std::vector<Ref<Object>> _cardTargetsList;
    std::vector<Ref<MatchCardsGame::MatchCardsLogic>> _cards;
    /// Matched cards flying together, so a skip can stop them before they pay.
    std::vector<Ref<MatchCardsGame::MatchCardsLogic>> _merging;
    int _numberOfCards = 0;
};

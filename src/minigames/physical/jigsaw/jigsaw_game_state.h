#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/ref.h"
#include "minigames/framework/level_game_state.h"

class BoundColliders;
class CardData;

namespace JigsawGame {
class CardLogic;
class CardTarget;
class JigsawCardSpawner;
class JumboCard;
}  // namespace JigsawGame

/// The jigsaw level game. Every card of the level is cut into four quarters that lie mixed on the table as
/// physical pieces; the player drags them into the 2 x 2 target at the near edge. A card whose four quarters sit in
/// their right slots vanishes, shows whole over the target, celebrates and pays one prize step; the level finishes
/// 1 s after the last card's celebration ends. A scene singleton: a second copy destroys its object.
///
/// A skip clears the table, the target and every celebration in flight, pays the rest and finishes the level once;
/// `ResetMatch` (the timer screen's continue) leaves for the shop without finishing it.
class JigsawGameState final : public LevelGameState {
public:
    static constexpr float FinishDelay = 1;

    Ref<JigsawGame::JigsawCardSpawner> spawner;
    Ref<JigsawGame::CardTarget> target;
    /// Builds the big completed card under the given parent.
    std::function<JigsawGame::JumboCard&(Object& parent)> completedCardPrefab;
    Ref<Object> cardReturnTarget;
    float cardReturnRadius = 10;
    Ref<Object> respawnPositionTr;
    /// The walls that keep the pieces on this table.
    Ref<BoundColliders> bounds;
    std::vector<Ref<JigsawGame::CardLogic>> cardList;
    int CompletedCards = 0;
    int NumberOfCards = 0;

    ~JigsawGameState() override { Release(); }
    static JigsawGameState* Instance() { return _instance; }

    void Init() override;
    void Dispose() override;
    void NewCard(CardData& cardData);
    void CardCompletedAnimationEnd();
    void ResetMatch();
    /// A random point of the strip where thrown-back pieces land.
    glm::vec3 RandomCardReturnPos() const;
    glm::vec3 RespawnPosition() const;

protected:
    void Awake() override;
    void OnDestroy() override;
    void ClearLevel() override;

private:
    /// Logs an error when the respawn point or the spawn area lies beyond the walls.
    void CheckLayout() const;
    void DestroyPieces();
    void Release() {
        if (_instance == this) _instance = nullptr;
    }

    static inline JigsawGameState* _instance = nullptr;
};

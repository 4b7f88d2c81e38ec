#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <utility>
#include <vector>

#include "core/design/minigame_settings.h"
#include "engine/events/event.h"
#include "engine/scene/ref.h"
#include "minigames/framework/level_game_state.h"
#include "minigames/puzzle/card_jam/card_jam_puzzle.h"

class CardData;
class CardJamColumn;
class CardJamSlot;
class CardJamUI;
class JamCard;
class Transform;

/// The card-jam level game. Three copies of each picked card are dealt round a row of columns, where only the
/// front card of each is free. A tapped free card jumps into the bar, beside the copies of it already there; three
/// copies fly off together, each paying a prize step. The level is won when every column is empty (its end follows
/// 2 s later) and lost when the bar fills with no triple in it: then the Money this level paid is taken back, the
/// game-over panel shows, and the level still finishes. A scene singleton: a second copy destroys its object.
///
/// Input is off from a tap that completes a triple until the first card of that move lands. A skip stops the
/// pending triple and finish, clears the table, pays the rest and finishes the level once.
class CardJamGameState final : public LevelGameState {
public:
    static constexpr int MatchSize = CardJam::MatchSize;
    static constexpr float FinishDelay = 2;

    /// A triple has flown away; the count is always 3.
    static inline Event<int> OnCoupleCompleted;
    /// The bar has filled with no triple in it: the level is lost.
    static inline Event<> OnJammed;

    /// Every card of the level, in deal order.
    std::vector<Ref<JamCard>> SpawnedCards;

    std::function<CardJamSlot&(Object& parent)> slotPrefab;
    std::function<CardJamColumn&(Object& parent)> columnPrefab;
    std::function<JamCard&(Object& parent)> jamCardPrefab;
    /// The game-over panel, on a screen canvas.
    Ref<CardJamUI> cardJamUI;
    Ref<Object> slotsContainer;
    Ref<Object> columnsContainer;
    /// The camera pose of the state, moved at the deal so the columns and the bar fill the screen between the HUD
    /// and the banner.
    Ref<Object> cameraPose;
    glm::vec3 cameraOffset{0, 132, -38};
    float screenShare = 0.68f;
    /// The least the bar is scaled down to on a narrow screen, where it would otherwise set the board's size alone.
    static constexpr float MinBarScale = 0.75f;

    ~CardJamGameState() override { Release(); }
    static CardJamGameState* Instance() { return _instance; }

    const std::vector<Ref<CardJamSlot>>& Slots() const { return _slots; }
    const std::vector<Ref<CardJamColumn>>& Columns() const { return _columns; }

    void Init() override;
    void Exit() override;
    void Dispose() override;
    void StartGame();
    void ClickCard(JamCard& card);
    /// Pays the next prize step from `position` and counts it as this level's.
    void GiveReward(glm::vec3 position);
    void FinishGame();

protected:
    void Awake() override;
    void OnDestroy() override;
    void ClearLevel() override;

private:
    void BuildBar(const CardJamSettings& settings, const CardJamLevel& level);
    void BuildColumns(const CardJamSettings& settings, const CardJamLevel& level);
    void Deal(bool ordered);
    void FrameTable();
    void CheckIfCardInSlotIsCoupled(JamCard& card);
    void FlyTripleAway();
    void ReOrderSlots();
    void GameOver();
    bool ColumnsEmpty() const;
    void SetInput(bool active);
    void DestroyLevel();
    void Release() {
        if (_instance == this) _instance = nullptr;
    }

    static inline CardJamGameState* _instance = nullptr;
    std::vector<std::pair<const CardData*, std::vector<Ref<JamCard>>>> _couplesAvailable;
    std::vector<CardData*> _cardDataList;
    std::vector<Ref<CardJamSlot>> _slots;
    std::vector<Ref<CardJamColumn>> _columns;
    const CardData* _completedCoupleCardData = nullptr;
    float _cardMoveTime = 0.3f;
    int _rewardGiven = 0;
    bool _gameRunning = false;
    bool _gameOver = false;
};

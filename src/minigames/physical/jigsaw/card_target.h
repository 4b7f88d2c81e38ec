#pragma once

#include <array>
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"

class CardData;

namespace JigsawGame {

class CardLogic;

/// The 2 x 2 target at the near edge of the jigsaw table. Its four slots, numbered as the quarters (0 top left to 3
/// bottom right), each hold at most one piece, parented to the slot. Two pieces of one card in their right slots
/// next to each other close the gap between them and show a joined edge; four in their right slots complete the
/// card: pointer input goes off, the pieces vanish and the game shows the whole card.
///
/// A drop on a slot that holds a piece never loses one: the old piece swaps into the slot the dropped one came from,
/// or moves to the free slot nearest the point mirrored through it, or goes back to the table when none is free.
/// While it looks, the contested slot counts as taken. In tutorial mode (`GoToCorrectSpot`) every drop goes to the
/// piece's own slot and an occupant is sent back to the table.
class CardTarget : public Component {
public:
    static constexpr int SlotCount = 4;
    /// Slot -> the slot that must hold the named quarter of the same card, in the same row, column, and across.
    static constexpr std::array<int, SlotCount> horCheck{1, 0, 3, 2};
    static constexpr std::array<int, SlotCount> verCheck{2, 3, 0, 1};
    static constexpr std::array<int, SlotCount> oppCheck{3, 2, 1, 0};

    static inline Event<> OnCardAdded;
    static inline Event<> OnCardRemoved;

    bool GoToCorrectSpot = false;
    float spacingX = 3.15f;
    float spacingY = 4.4f;
    float addedSpacingWhenDifferent = 0.6f;
    std::array<Ref<Object>, SlotCount> targets;
    std::array<Ref<Object>, SlotCount> graphicTargets;
    Ref<Object> bottomCollider;
    float goToTargetOffset = 0;
    Ref<Object> targetCenter;
    float joinEffectDuration = 0.15f;
    std::array<Ref<CardLogic>, SlotCount> cards;

    int AddCard(CardLogic& card, int index);
    void RemoveCard(int index);
    void CheckTargetConfiguration(const CardData* cardData);
    void CheckMatch();
    bool AreMatching() const;
    /// The slot nearest `position` among those `accepts` lets through (all when empty); -1 when none does.
    int NearestIndex(glm::vec3 position, const std::function<bool(int)>& accepts = {}) const;
    int NearestFreeIndex(glm::vec3 position) const;
    glm::vec3 GetTargetPos(int index, bool horMatch, bool verMatch) const;
    void SetGraphicTargetActive(int index, bool active);
    void SetNearestGraphicTargetActive(glm::vec3 position);
    void DisableAllGraphicTarget();
    /// The next piece to place: the next missing quarter of the card with most pieces in the slots, or the first
    /// top-left piece when the slots are empty; none when that card is whole.
    CardLogic* GetNextCard(const std::vector<Ref<CardLogic>>& allCards) const;
    int NumberOfSameCard() const;
    /// A designers' aid: places the next piece as a drag would.
    void DEBUG_Complete();
    /// Empties the slots at once, stops the joins and the completion, and lays the slots open.
    void Clear();

    glm::vec3 TargetCenterPos() const;
    float BottomWallZ() const;

protected:
    void Awake() override;
    void OnDestroy() override { _anim.Kill(); }

private:
    bool HoldsQuarter(int slot, const CardData* cardData) const;
    void Unparent(CardLogic& piece);
    void OpenSlot(int index);
    Routine Match();

    Tween _anim;
};

}  // namespace JigsawGame

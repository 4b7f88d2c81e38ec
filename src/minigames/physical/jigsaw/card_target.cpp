/*
 * Keeps the four slots of the target, finds matching quarters and completes a card. A drop goes
 * through `AddCard`, which stores the piece and moves any occupant aside; when the piece has
 * landed, `CheckTargetConfiguration` closes the gaps between matching neighbours and, if all four
 * belong together, starts `Match`. `Match` destroys the pieces, empties the slots and reports the
 * card to the game state. Input is off from the completing drop until the slots are empty, so no
 * piece can be picked up in between.
 */
#include "minigames/physical/jigsaw/card_target.h"

#include <map>

#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "minigames/framework/click_manager.h"
#include "minigames/physical/jigsaw/card_logic.h"
#include "minigames/physical/jigsaw/card_physic.h"
#include "minigames/physical/jigsaw/jigsaw_game_state.h"
#include "minigames/physical/jigsaw/partial_card_graphic.h"

namespace JigsawGame {

namespace {

void SetInput(bool active) {
    if (ClickManager* clicks = ClickManager::Instance()) clicks->SetActive(active);
}

}  // namespace

void CardTarget::Awake() {
    for (int i = 0; i < SlotCount; ++i) {
        OpenSlot(i);
        if (graphicTargets[i]) graphicTargets[i]->SetActive(false);
    }
}

int CardTarget::AddCard(CardLogic& card, int index) {
    // A drop goes to the piece's own quarter or the nearest slot, depending on the mode; any other
    // index is used as given.
    if (index == -1) index = GoToCorrectSpot ? card.index : NearestIndex(card.GetTransform().Position());
    CardLogic* occupant = cards[index].Get();
    // The dropped piece takes the slot first, so the one it displaces never looks for a place there.
    cards[index] = card;
    if (occupant && occupant != &card) {
        if (occupant->cardGraphic) occupant->cardGraphic->SetJoin(false);
        Unparent(*occupant);
        // Its old slot is taken; the index is set again only if the piece gets another slot below.
        occupant->LastPlacedIndex = -1;
        int slot = -1;
        if (!GoToCorrectSpot) {
            // The occupant swaps into the slot the dropped piece left, if that is still empty: a
            // piece from slot 0 dropped on slot 1 sends the occupant to 0. Otherwise the free slot
            // nearest to a point mirrored away from the dropped piece is used: with the occupant
            // at x = 2 and the piece at x = 1, the search starts from x = 3. When that finds none,
            // or pieces may only go to their own quarter, the slot stays -1 and the occupant
            // returns to the table.
            const int cameFrom = card.LastPlacedIndex;
            slot = cameFrom != -1 && cameFrom != index && !cards[cameFrom]
                       ? cameFrom
                       : NearestFreeIndex(2.f * occupant->GetTransform().Position() - card.GetTransform().Position());
        }
        if (slot == -1)
            occupant->ReturnToBoard();
        else
            occupant->AddCardTarget(slot);
    }
    card.GetObject().SetParent(targets[index].Get());
    // Input is blocked at once, while the last piece is still on its way; `Match` starts only
    // after it lands and the gaps close.
    CheckMatch();
    OnCardAdded.Raise();
    return index;
}

void CardTarget::RemoveCard(int index) {
    // An index of -1 is accepted and changes no slot, but the event is still raised.
    if (index >= 0 && index < SlotCount) {
        OpenSlot(index);
        if (CardLogic* piece = cards[index].Get()) {
            if (piece->cardGraphic) piece->cardGraphic->SetJoin(false);
            Unparent(*piece);
            cards[index] = nullptr;
        }
    }
    OnCardRemoved.Raise();
}

void CardTarget::Unparent(CardLogic& piece) {
    JigsawGameState* game = JigsawGameState::Instance();
    piece.GetObject().SetParent(game ? &game->Table() : nullptr);
}

void CardTarget::OpenSlot(int index) {
    if (targets[index]) targets[index]->transform.SetLocalPosition(GetTargetPos(index, false, false));
}

bool CardTarget::HoldsQuarter(int slot, const CardData* cardData) const {
    const CardLogic* piece = cards[slot].Get();
    // The slot number doubles as the quarter number, so a piece counts only in its own corner.
    return piece && piece->cardData == cardData && piece->index == slot;
}

void CardTarget::CheckTargetConfiguration(const CardData* cardData) {
    // The new check replaces the gap moves of the last one, so two tweens do not pull at the same
    // slot.
    _anim.Kill();
    Sequence joins = Tweens::NewSequence();
    for (int i = 0; i < SlotCount; ++i) {
        CardLogic* piece = cards[i].Get();
        if (!piece) continue;
        bool hor = false, ver = false;
        if (piece->index == i) {
            hor = HoldsQuarter(horCheck[i], piece->cardData);
            ver = HoldsQuarter(verCheck[i], piece->cardData);
            // If the opposite quarter fits too, one fitting neighbour closes both gaps, so three
            // quarters sit tightly together. The opposite quarter alone joins nothing, since `hor
            // || ver` is then still false.
            if (HoldsQuarter(oppCheck[i], piece->cardData)) hor = ver = hor || ver;
            const bool joined = hor || ver;
            if (piece->cardGraphic) {
                piece->cardGraphic->SetJoin(joined);
                // Only joined pieces of the card just dropped play the animation. After a pick-up
                // `cardData` is null, so pieces that have a card stay still.
                if (joined && piece->cardData == cardData) piece->cardGraphic->DoAttachAnimation();
            }
        }
        if (targets[i])
            joins.Join(Tweens::LocalMove(targets[i]->transform, GetTargetPos(i, hor, ver), joinEffectDuration));
    }
    if (AreMatching()) joins.OnComplete([this] { StartRoutine(Match()); });
    _anim = joins;
}

void CardTarget::CheckMatch() {
    if (AreMatching()) SetInput(false);
}

bool CardTarget::AreMatching() const {
    const CardLogic* first = cards[0].Get();
    // A complete card needs every slot, so an empty slot 0 already rules it out.
    if (!first) return false;
    for (int i = 0; i < SlotCount; ++i)
        if (!HoldsQuarter(i, first->cardData)) return false;
    return true;
}

Routine CardTarget::Match() {
    // Closing the gaps and this pause last 0.45 s together: a join of 0.2 s leaves 0.25 s to wait,
    // and one of 0.45 s or more leaves none.
    if (const float wait = 0.45f - joinEffectDuration; wait > 0) co_await Wait::Seconds(wait);
    // Read before the loop, which destroys the pieces and clears the slots.
    CardData* completed = cards[0] ? cards[0]->cardData : nullptr;
    for (int i = 0; i < SlotCount; ++i) {
        if (CardLogic* piece = cards[i].Get()) Destroy(piece->GetObject());
        cards[i] = nullptr;
        OpenSlot(i);
    }
    SetInput(true);
    // Called last, when the slots are empty and open again and input is back on.
    if (completed) JigsawGameState::Instance()->NewCard(*completed);
}

int CardTarget::NearestIndex(glm::vec3 position, const std::function<bool(int)>& accepts) const {
    int nearest = -1;
    float best = 0;
    for (int i = 0; i < SlotCount; ++i) {
        // Slots that are refused or have no object are skipped; if none remains the result is -1.
        if ((accepts && !accepts(i)) || !targets[i]) continue;
        const float distance = glm::distance(targets[i]->transform.Position(), position);
        // The strict comparison gives a tie to the lower index.
        if (nearest == -1 || distance < best) nearest = i, best = distance;
    }
    return nearest;
}

int CardTarget::NearestFreeIndex(glm::vec3 position) const {
    return NearestIndex(position, [this](int i) { return !cards[i]; });
}

glm::vec3 CardTarget::GetTargetPos(int index, bool horMatch, bool verMatch) const {
    // Each axis has its own gap, which widens when that side does not match. With both spacings 4
    // and 1 added, slot 0 lies at (-2.5, 0, 2.5) unmatched and at (-2, 0, 2) with both sides
    // matched; slot 3 is its mirror image.
    const float sx = spacingX + (horMatch ? 0 : addedSpacingWhenDifferent);
    const float sz = spacingY + (verMatch ? 0 : addedSpacingWhenDifferent);
    return {(static_cast<float>(index % 2) - 0.5f) * sx, 0, (static_cast<float>(1 - index / 2) - 0.5f) * sz};
}

void CardTarget::SetGraphicTargetActive(int index, bool active) {
    Object* highlight = index >= 0 && index < SlotCount ? graphicTargets[index].Get() : nullptr;
    // A drag calls this every physics step; stopping when nothing changes keeps the punch from
    // restarting each time.
    if (!highlight || highlight->ActiveSelf() == active) return;
    highlight->SetActive(active);
    if (!active) return;
    // A punch cut short may have left another scale, so the next one starts from full size.
    highlight->transform.SetLocalScale(glm::vec3(1));
    Tweens::PunchScale(highlight->transform, glm::vec3(0.05f), 0.3f, 1, 1);
}

void CardTarget::SetNearestGraphicTargetActive(glm::vec3 position) {
    const int nearest = NearestIndex(position);
    for (int i = 0; i < SlotCount; ++i) SetGraphicTargetActive(i, i == nearest);
}

void CardTarget::DisableAllGraphicTarget() {
    for (int i = 0; i < SlotCount; ++i) SetGraphicTargetActive(i, false);
}

CardLogic* CardTarget::GetNextCard(const std::vector<Ref<CardLogic>>& allCards) const {
    // A null card accepts a piece of any card.
    const auto firstPiece = [&](const CardData* card, int quarter) -> CardLogic* {
        for (const Ref<CardLogic>& piece : allCards)
            if (piece && (!card || piece->cardData == card) && piece->index == quarter) return piece.Get();
        return nullptr;
    };
    // The card with most pieces in the slots; a tie goes to the one met first in slot order.
    const CardData* most = nullptr;
    int mostCount = 0;
    std::map<const CardData*, int> counts;
    for (const Ref<CardLogic>& piece : cards) {
        if (!piece) continue;
        if (const int count = ++counts[piece->cardData]; count > mostCount) most = piece->cardData, mostCount = count;
    }
    if (!most) return firstPiece(nullptr, 0);
    for (int i = 0; i < SlotCount; ++i) {
        // A quarter lying in the wrong slot does not count as held, so the piece returned may
        // already be in the target.
        if (HoldsQuarter(i, most)) continue;
        if (CardLogic* piece = firstPiece(most, i)) return piece;
    }
    return nullptr;
}

int CardTarget::NumberOfSameCard() const {
    std::map<const CardData*, int> counts;
    int most = 0;
    for (const Ref<CardLogic>& piece : cards)
        if (piece) most = std::max(most, ++counts[piece->cardData]);
    return most;
}

void CardTarget::DEBUG_Complete() {
    JigsawGameState* game = JigsawGameState::Instance();
    const ClickManager* clicks = ClickManager::Instance();
    // Does nothing while clicks are off, which includes the time a completed card is being
    // cleared.
    if (!game || !clicks || !clicks->Active()) return;
    CardLogic* next = GetNextCard(game->cardList);
    if (!next || !next->cardPhysic) return;
    next->cardPhysic->OnClickDown();
    // Moved onto its slot between press and release, so the ordinary drop code finds that slot
    // nearest.
    if (targets[next->index]) next->GetTransform().SetPosition(targets[next->index]->transform.Position());
    next->cardPhysic->OnClickUp();
}

void CardTarget::Clear() {
    // Stops a waiting `Match`, which would otherwise report a card after the slots were cleared.
    // The pieces themselves are only forgotten here, not destroyed.
    StopAllRoutines();
    _anim.Kill();
    for (int i = 0; i < SlotCount; ++i) {
        cards[i] = nullptr;
        OpenSlot(i);
    }
    DisableAllGraphicTarget();
}

glm::vec3 CardTarget::TargetCenterPos() const {
    return targetCenter ? targetCenter->transform.Position() : GetTransform().Position();
}

float CardTarget::BottomWallZ() const {
    // Without a bottom collider the target's own z serves as the line; the offset is added in
    // either case.
    const float line = bottomCollider ? bottomCollider->transform.Position().z : GetTransform().Position().z;
    return line + goToTargetOffset;
}

}  // namespace JigsawGame

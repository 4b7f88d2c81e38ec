#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"

class CardData;

namespace JigsawGame {

class CardPhysic;
class PartialCardGraphic;

enum class CardState : int32_t { OnBoard = 0, OnTarget = 1, Dragging = 2, Tweening = 3 };

/// One quarter piece of a card on the jigsaw table: which card and quarter it is, where it is (on the table, in a
/// slot, dragged or moving) and the moves into and out of the target. Quarter `index` 0 is top left, 1 top right,
/// 2 bottom left, 3 bottom right. A piece is kinematic while it moves or rests in a slot and free on the table.
/// Destroying it kills its running move.
class CardLogic : public Component {
public:
    CardData* cardData = nullptr;
    int index = 0;
    CardState state = CardState::OnBoard;
    /// The rest rotation in a slot, for a piece lying face up and for one lying face down.
    glm::vec3 topRotation{90, 0, 0};
    glm::vec3 bottomRotation{-90, 180, 0};
    Ref<JigsawGame::CardPhysic> cardPhysic;
    Ref<PartialCardGraphic> cardGraphic;
    /// The slot the piece was last put into; -1 after a drop outside the target or after being pushed out.
    int LastPlacedIndex = -1;

    static int CalculateX(int index) { return index % 2; }
    static int CalculateY(int index) { return 1 - index / 2; }
    int X() const { return CalculateX(index); }
    int Y() const { return CalculateY(index); }
    bool IsFacingFront() const;

    /// Into a slot: -1 lets the target choose (a drop), any other the slot given (a piece moved aside).
    void AddCardTarget(int goToIndex);
    /// Out of its slot, on pick-up.
    void RemoveCardTarget();
    /// Thrown back onto the table at a random point of the return strip.
    void ReturnToBoard();
    void KillTween() { _tween.Kill(); }

protected:
    void OnDestroy() override { KillTween(); }

private:
    Tween _tween;
};

}  // namespace JigsawGame

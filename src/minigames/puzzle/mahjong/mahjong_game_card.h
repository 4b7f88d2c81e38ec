#pragma once

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "minigames/framework/grid_pattern.h"

class CardData;
class ClickTarget;
class CompletedCard;
class Object;

namespace MahjongGame {

class MahjongCardAnimator;

/// One card of the mahjong heap, lying face up at its cell. It shows `selectedObj` while it is picked and
/// `lockedObj` while something lies on it; a tap (the release over its click target) asks the game to take it.
/// Its graphic, animator and click target are found among its children when it wakes.
class MahjongGameCard : public Component {
public:
    CardData* cardData = nullptr;
    Ref<Object> selectedObj;
    Ref<Object> lockedObj;

    GridCell LogicPosition() const { return _logicPosition; }
    bool Selected() const { return _selected; }
    bool Animating() const;

    void Setup(CardData& data, GridCell logicPos);
    void SetSelect(bool selected, bool selectAnimation);
    void SetInteractable(bool interactable);
    void SetFree(bool isFree, bool immediate);
    void CombineInPos(glm::vec3 midPos);
    void KillTweens();
    void OnClick();

protected:
    void Awake() override;

private:
    Ref<CompletedCard> _cardGraphic;
    Ref<MahjongCardAnimator> _cardAnimator;
    Ref<ClickTarget> _clickTarget;
    GridCell _logicPosition;
    bool _selected = false;
};

}  // namespace MahjongGame

#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"

class CardGraphic;
class MeshRenderer;

namespace JigsawGame {

class CardLogic;

/// The look of a jigsaw piece: its quarter of the card's art on both faces (a piece lands either way up), drawn as
/// a separate piece or, once joined to a neighbour, with the joined edge; and the dark rim around it that flashes
/// white as the piece joins. It draws its piece's quarter when it starts, and again on every `UpdateGraphic`.
class PartialCardGraphic : public Component {
public:
    Ref<Object> shadowParent;
    Ref<MeshRenderer> shadow;
    /// The faces: every quarter view among the piece's children.
    std::vector<Ref<CardGraphic>> faces;

    void SetupGraphic();
    void SetJoin(bool isJoin);
    void DoAttachAnimation();
    void UpdateGraphic();
    bool Joined() const { return _joined; }

protected:
    void Start() override;
    void OnDestroy() override { _attachTween.Kill(); }

private:
    void SetShadowColour(glm::vec4 colour);

    Ref<CardLogic> _cardLogic;
    Tween _attachTween;
    bool _joined = false;
};

}  // namespace JigsawGame

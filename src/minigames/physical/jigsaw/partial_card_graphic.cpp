/*
 * Copies the piece's card and quarter into its face views and redraws them as separate or joined.
 * SetupGraphic passes on the data and then calls UpdateGraphic, which SetJoin also uses when only
 * the joined state changes.
 */
#include "minigames/physical/jigsaw/partial_card_graphic.h"

#include "collection/views/card_graphic.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "minigames/physical/jigsaw/card_logic.h"

namespace JigsawGame {

namespace {

constexpr glm::vec4 White{1, 1, 1, 1};
constexpr glm::vec4 Black{0, 0, 0, 1};

}  // namespace

void PartialCardGraphic::Start() {
    _cardLogic = GetObject().Get<CardLogic>();
    // Faces assigned beforehand are kept; the children are searched only when the list is empty.
    if (faces.empty())
        for (CardGraphic* face : GetObject().GetAllInChildren<CardGraphic>()) faces.emplace_back(*face);
    _joined = false;
    SetupGraphic();
}

void PartialCardGraphic::SetupGraphic() {
    if (!_cardLogic) return;
    for (const Ref<CardGraphic>& face : faces) {
        if (!face) continue;
        face->cardData = _cardLogic->cardData;
        face->x = _cardLogic->X();
        face->y = _cardLogic->Y();
    }
    UpdateGraphic();
}

void PartialCardGraphic::SetJoin(bool isJoin) {
    _joined = isJoin;
    UpdateGraphic();
}

void PartialCardGraphic::UpdateGraphic() {
    for (const Ref<CardGraphic>& face : faces) {
        // A face gets its card data from SetupGraphic, so one that has none yet is left undrawn.
        if (!face || !face->cardData) continue;
        face->state = _joined ? CardGraphic::State::PartialJoined : CardGraphic::State::PartialFull;
        face->SetGraphic();
    }
}

void PartialCardGraphic::DoAttachAnimation() {
    // Two flashes at once would both write the rim's colour and scale, so the earlier one is
    // stopped first.
    _attachTween.Kill();
    if (!shadow || !shadowParent) return;
    Transform& rim = shadowParent->transform;
    auto write = [this](const glm::vec4& colour) { SetShadowColour(colour); };
    Sequence flash = Tweens::NewSequence();
    // The rim turns white and grows by 5 % in 0.1 s, then returns to black and scale 1 in 0.35 s,
    // 0.45 s in all. The colour tweens are linked to this object because their writer holds a bare
    // this.
    flash.Append(Tweens::Value(Black, White, 0.1f, write).Ease(Ease::OutQuad).LinkTo(GetObject()))
        .Join(Tweens::Scale(rim, 1.05f, 0.1f).Ease(Ease::OutQuad))
        .Append(Tweens::Value(White, Black, 0.35f, write).Ease(Ease::InQuad).LinkTo(GetObject()))
        .Join(Tweens::Scale(rim, 1.f, 0.35f).Ease(Ease::InQuad));
    _attachTween = flash;
}

void PartialCardGraphic::SetShadowColour(glm::vec4 colour) {
    if (shadow) shadow->properties.SetColor("_BaseColor", colour);
}

}  // namespace JigsawGame

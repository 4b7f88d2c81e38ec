/*
 * Drives a slot's flight with the one sequence kept in `_sequence`, whose closing callback
 * restores the local pose recorded on waking; pack and card slots also pass their data to the view
 * they carry.
 */
#include "packs/promo_box/promo_box_item.h"

#include "collection/views/pack_views.h"
#include "collection/views/single_card.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"

void PromoBoxItem::Awake() {
    const Transform& transform = GetObject().transform;
    _startLocalPos = transform.LocalPosition();
    _startLocalScale = transform.LocalScale();
    _startLocalRot = transform.LocalRotation();
}

void PromoBoxItem::OnDestroy() { _sequence.Kill(); }

void PromoBoxItem::SetActive(bool active) { GetObject().SetActive(active); }

void PromoBoxItem::ShowInPosition(const Object& showTrans, float showTime, std::function<void()> finalCallback) {
    // Two flights at once would pull the same transform in different directions.
    _sequence.Kill();
    Transform& transform = GetObject().transform;
    // The path climbs 15 units in world space first: a slot at height 5 passes through 20 before
    // it heads for the mark.
    const glm::vec3 rise = transform.Position() + glm::vec3(0, 15, 0);
    _sequence = Tweens::NewSequence();
    _sequence.Append(Tweens::Path(transform, {rise, showTrans.transform.Position()}, showTime, PathType::CatmullRom)
                         .Ease(Ease::InOutSine));
    _sequence.Join(Tweens::Rotate(transform, showTrans.transform.EulerAngles(), showTime).Ease(Ease::InOutSine));
    _sequence.Join(Tweens::Scale(transform, showTrans.transform.LocalScale(), showTime).Ease(Ease::InOutSine));
    _sequence.AppendCallback([this, finalCallback = std::move(finalCallback)] {
        // The caller runs while the slot still stands at the mark; only then is it put back and
        // hidden.
        if (finalCallback) finalCallback();
        Transform& slot = GetObject().transform;
        slot.SetLocalPosition(_startLocalPos);
        slot.SetLocalRotation(_startLocalRot);
        slot.SetLocalScale(_startLocalScale);
        SetActive(false);
    });
    _sequence.LinkTo(GetObject());
}

void CardPackItem::SetupPack(CardPackData* pack) {
    if (packGraphic) packGraphic->SetupGraphic(pack);
}

void SingleCardItem::Setup(::CardData* card) {
    // Kept even without a view, because `FinishCurrentItem` uses it to find the card's entry in
    // the save record.
    _card = card;
    if (singleCard && card) singleCard->Setup(*card, false);
}

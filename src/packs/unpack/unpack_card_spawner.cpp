/*
 * Builds the stack of a pack's cards under one parent object, hidden, and later flies that parent
 * as a whole to the placeholder. SpawnCards comes first, RotateAnimation when the pack lets the
 * cards out, and DestroyCards before the next pack is spawned. The card lists filled on spawning
 * are what other code reads through the accessors, in stack order.
 */
#include "packs/unpack/unpack_card_spawner.h"

#include "collection/catalogue/card_pack_data.h"
#include "collection/catalogue/pack_pool.h"
#include "collection/extra_cards/completed_extra_card.h"
#include "collection/save/collection_rules.h"
#include "collection/views/unpacked_card.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/graphic.h"

void UnpackCardSpawner::Initialize() {
    // Drops only the references; the objects themselves go with their parent in DestroyCards.
    _unpackedCards.clear();
    _extraCards.clear();
    Object& parent = GetObject().AddChild("Unpacked Cards");
    parent.transform.SetLocalPosition(parentOffset);
    parent.transform.SetLocalRotation(glm::quat(1, 0, 0, 0));
    _cardsParent = parent;
}

void UnpackCardSpawner::SpawnCards(CardPackData& pack, const std::vector<CardData*>& cards,
                                   const std::vector<ExtraCards::Data::ExtraCardData*>& extraCards) {
    if (!_cardsParent) Initialize();
    Object& parent = *_cardsParent;
    const CollectionRules rules = CollectionRules::Current();
    // One counter runs through both loops, so with two extra cards they sit at z 0 and 0.05 and
    // the first ordinary card at 0.10. It restarts at 0 on each call, so a parent kept from an
    // earlier pack would get overlapping cards.
    int slot = 0;
    for (ExtraCards::Data::ExtraCardData* data : extraCards) {
        if (!extraCardPrefab) break;
        ExtraCards::CompletedExtraCard& card = extraCardPrefab(parent);
        card.GetObject().transform.SetLocalPosition(cardOffset * static_cast<float>(slot++));
        card.SetData(data);
        _extraCards.emplace_back(&card);
    }
    for (CardData* data : cards) {
        if (!unpackedCardPrefab) break;
        UnpackedCard& card = unpackedCardPrefab(parent);
        card.GetObject().transform.SetLocalPosition(cardOffset * static_cast<float>(slot++));
        // Data and both flags are filled in before Setup is called. They are not recomputed here
        // later, and the reveal game bases its choices on them.
        card.cardData = data;
        card.isDuplicate = rules.HasCard(data);
        card.isHit = pack.packPool && pack.packPool->ContainsCard(PackPool::CardPoolType::Hit, data);
        card.Setup();
        _unpackedCards.emplace_back(&card);
    }
    // Sealed in the pack, the cards would only be drawn to be hidden behind its wrapper: they wait unseen until it
    // lets them out, and meanwhile their first draw is made ready.
    PrepareDrawing(parent);
    parent.SetActive(false);
}

void UnpackCardSpawner::RotateAnimation() {
    if (!_cardsParent) return;
    _cardsParent->SetActive(true);
    // The placeholder must be set: without it the stack appears where it is and OnAnimationEnd is
    // not raised.
    if (!cardPlaceholder) return;
    Transform& stack = _cardsParent->transform;
    // Detached, the stack no longer moves with the spawner's object, and its local scale can be
    // matched to that of the unparented placeholder.
    _cardsParent->SetParent(nullptr, true);
    const glm::vec3 start = stack.Position();
    const glm::vec3 lift = start + stack.Up() * 5.f - stack.Forward();
    const Transform& rest = cardPlaceholder->transform;
    Sequence flight = Tweens::NewSequence();
    flight.Append(Tweens::Path(stack, {lift, rest.Position()}, 1.4f).Ease(Ease::OutSine));
    // Runs from 0.4 s to 1.3 s, so the stack is already straight when the 1.4 s path ends.
    flight.Insert(0.4f, Tweens::Rotate(stack, rest.EulerAngles(), 0.9f).Ease(Ease::InOutSine));
    // The cards grow out of the pack to their full size on the way.
    flight.Join(Tweens::Scale(stack, rest.LocalScale(), 0.9f).Ease(Ease::InOutSine));
    // New hits are turned before the event is raised, so listeners find them already face down.
    // The turn replaces the card's local rotation, and the reveal later undoes it with an odd
    // number of half turns.
    flight.AppendCallback([this] {
        for (const Ref<UnpackedCard>& card : _unpackedCards)
            if (card && card->isHit && !card->isDuplicate)
                card->GetObject().transform.SetLocalRotation(glm::angleAxis(glm::radians(180.f), glm::vec3(0, 1, 0)));
        OnAnimationEnd.Raise();
    });
    flight.LinkTo(*_cardsParent);
}

void UnpackCardSpawner::DestroyCards() {
    if (_cardsParent) Destroy(*_cardsParent);
    // An empty handle makes the next SpawnCards call Initialize.
    _cardsParent = {};
    _unpackedCards.clear();
    _extraCards.clear();
}

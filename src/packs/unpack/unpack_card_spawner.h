#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "core/services/pools/object_pool_util.h"
#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class CardData;
class CardPackData;
class Object;
class UnpackedCard;
namespace ExtraCards {
class CompletedExtraCard;
namespace Data {
class ExtraCardData;
}
}  // namespace ExtraCards

/// Spawns one pack's cards in a stack inside the pack (extra cards in front, then the cards in the order given) and,
/// on the pack's drop event, flies the stack out to rest in front of the camera at the placeholder's pose and scale
/// (the placeholder stands unparented), laying each new hit face down. The
/// cards live under one object that the reveal game destroys at its end; `Initialize` starts a new one.
class UnpackCardSpawner : public Component {
public:
    /// The cards have arrived in front of the camera.
    static inline Event<> OnAnimationEnd;

    /// Build one revealed card or extra card under the given parent.
    ObjectPoolUtil::Builder<UnpackedCard> unpackedCardPrefab;
    ObjectPoolUtil::Builder<ExtraCards::CompletedExtraCard> extraCardPrefab;
    /// Where the cards come to rest in front of the camera.
    Ref<Object> cardPlaceholder;
    glm::vec3 parentOffset{0};
    glm::vec3 cardOffset{0, 0, 0.05f};

    const std::vector<Ref<UnpackedCard>>& Cards() const { return _unpackedCards; }
    const std::vector<Ref<ExtraCards::CompletedExtraCard>>& ExtraCards() const { return _extraCards; }
    Object* CardsParent() const { return _cardsParent.Get(); }

    /// Forgets the last pack's cards and makes a new, empty "Unpacked Cards" object at `parentOffset`.
    void Initialize();
    /// Makes the pack's extra cards and cards, in that order, into the stack, which stays hidden inside the pack.
    void SpawnCards(CardPackData& pack, const std::vector<CardData*>& cards,
                    const std::vector<ExtraCards::Data::ExtraCardData*>& extraCards);
    /// Shows the stack and flies it to the placeholder, then lays the new hits face down and raises
    /// `OnAnimationEnd`.
    void RotateAnimation();
    /// Destroys the stack with every card in it.
    void DestroyCards();

private:
    std::vector<Ref<UnpackedCard>> _unpackedCards;
    std::vector<Ref<ExtraCards::CompletedExtraCard>> _extraCards;
    Ref<Object> _cardsParent;
};

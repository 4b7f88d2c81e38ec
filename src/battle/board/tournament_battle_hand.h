#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class Transform;

namespace TournamentBattle {

class TournamentBattleActor;
class TournamentBattleCard;

/// A side's hand: a fan of cards held in front of the pile. The battle's phases never put cards in it (every card
/// goes from the pile straight to the ground); it is kept with its fan layout and cleaned up with its side.
class TournamentBattleHand : public Component {
public:
    struct FloatRange {
        float from, to;
        float Evaluate(float t) const { return from + (to - from) * t; }
    };

    float pickupCardsDelay = 0.25f;
    FloatRange cardsPositionOffsetXRange{6, 5};
    float cardsPositionOffsetZ = -0.5f;
    float cardsSinOffsetY = 2;
    FloatRange cardsRotationRange{20, -20};
    Ref<Transform> placeTarget;

    const std::vector<Ref<TournamentBattleCard>>& Cards() const { return _cards; }

    /// Card `index`'s place in a fan of `count` cards, as a local position and a turn about the local z axis.
    struct FanPlace {
        glm::vec3 position;
        float turn;
    };
    FanPlace GetFanPlace(int index, int count) const;

    void PickupCards(const std::vector<TournamentBattleCard*>& cards);
    Routine PlaceCards(TournamentBattleCard& attackingCard, std::function<void()> onComplete);
    void Cleanup();

protected:
    void Awake() override;

private:
    std::vector<Ref<TournamentBattleCard>> _cards;
    Ref<TournamentBattleActor> _actor;
};

}  // namespace TournamentBattle

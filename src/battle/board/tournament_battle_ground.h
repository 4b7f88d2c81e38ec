#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"

namespace TournamentBattle {

class TournamentBattleActor;
class TournamentBattleCard;
class TournamentBattleGround;

/// The occupied slots of a ground in slot order, read lazily: each step looks at the slots as they are then, so a
/// card removed while the walk is under way is skipped when the walk reaches its slot.
class OccupiedSlots {
public:
    class Iterator {
    public:
        Iterator(const TournamentBattleGround* ground, int slot) : _ground(ground), _slot(slot) { Settle(); }
        TournamentBattleCard& operator*() const;
        Iterator& operator++() {
            ++_slot;
            Settle();
            return *this;
        }
        bool operator==(const Iterator& other) const { return _slot == other._slot; }

    private:
        void Settle();
        const TournamentBattleGround* _ground;
        int _slot;
    };

    explicit OccupiedSlots(const TournamentBattleGround& ground) : _ground(&ground) {}
    Iterator begin() const { return {_ground, 0}; }
    Iterator end() const;

private:
    const TournamentBattleGround* _ground;
};

/// A side's row of ground slots, where its cards fight. Each battle starts with `groundCards` empty slots; a card
/// flies into the lowest empty one and keeps its slot until its ground destroys it. The slots sit side by side,
/// centred on the ground, far enough apart that cards never overlap.
class TournamentBattleGround : public Component {
public:
    static inline Event<> OnPlaced;
    static constexpr glm::vec2 CardSize{6.3f, 8.8f};

    float defendingCardsXOffset = 1;
    float defendingCardsZOffset = 2;
    float defendingCardsScale = 0.7f;

    /// One entry per slot, empty for an empty slot.
    const std::vector<Ref<TournamentBattleCard>>& Cards() const { return _cards; }
    TournamentBattleActor* Actor() const { return _actor.Get(); }
    /// The occupied slots' cards in slot order, read as the walk reaches each slot, so a slot emptied meanwhile is
    /// skipped.
    OccupiedSlots NotNullCards() const { return OccupiedSlots(*this); }
    /// The same, taken now: for a walk that must see the cards as they were when it began.
    std::vector<TournamentBattleCard*> NotNullCardsNow() const;
    int SlotCount() const { return static_cast<int>(_cards.size()); }
    /// The card in that slot, or null when the slot is empty or out of range.
    TournamentBattleCard* CardAt(int index) const;
    bool HasEmptySlots() const;
    bool HasCards() const;
    /// The card's slot, -1 when absent; a null card asks for the first empty slot.
    int GetIndexOf(const TournamentBattleCard* card) const;
    /// Puts the card in the slot at once and returns its flight there.
    Sequence PlaceCard(TournamentBattleCard& card, int index);
    /// Starts the card's destruction and empties its slot at once; a card not on this ground is logged and kept.
    void DestroyCard(TournamentBattleCard& card);
    glm::vec3 GetCardPos(int index) const;
    glm::vec3 GetCardScale(int) const { return glm::vec3(1); }
    /// Fresh empty slots, as each battle initialises.
    void ResetSlots(int count);
    void Cleanup();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnBattleInit();

    std::vector<Ref<TournamentBattleCard>> _cards;
    Ref<TournamentBattleActor> _actor;
};

}  // namespace TournamentBattle

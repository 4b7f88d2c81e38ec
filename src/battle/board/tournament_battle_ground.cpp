/*
 * Keeps which card stands in which slot and works out where each slot lies. `_cards` has one entry
 * per slot, and the index is both a card's identity on the ground and the input to its position.
 * `PlaceCard` fills an entry before the flight begins and `DestroyCard` empties it, so lookups and
 * `OccupiedSlots` walks follow the bookkeeping and not the animations. The slots are made anew
 * when the battle state raises `OnInit`.
 */
#include "battle/board/tournament_battle_ground.h"

#include <algorithm>

#include "battle/board/tournament_battle_actor.h"
#include "battle/board/tournament_battle_card.h"
#include "battle/state/tournament_battle_settings.h"
#include "battle/state/tournament_battle_state.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "platform/log.h"

namespace TournamentBattle {

namespace {

constexpr float FlightSeconds = 0.4f, FlightHeight = 20;
constexpr int SlotsPerRow = 3;

}  // namespace

// Valid only while the slot still holds the card found by the last step, and never at the end: the
// lookup gives null there.
TournamentBattleCard& OccupiedSlots::Iterator::operator*() const { return *_ground->CardAt(_slot); }

void OccupiedSlots::Iterator::Settle() {
    while (_slot < _ground->SlotCount() && !_ground->CardAt(_slot)) ++_slot;
    // Holds a step past the end at the slot count, the place `end()` has: with 3 slots, 4 becomes
    // 3.
    if (_slot > _ground->SlotCount()) _slot = _ground->SlotCount();
}

OccupiedSlots::Iterator OccupiedSlots::end() const { return {_ground, _ground->SlotCount()}; }

void TournamentBattleGround::Awake() {
    _actor = GetObject().GetInParent<TournamentBattleActor>();
    if (TournamentBattleState* battle = TournamentBattleState::Instance())
        battle->OnInit.Add(this, &TournamentBattleGround::OnBattleInit);
}

void TournamentBattleGround::OnDestroy() {
    if (TournamentBattleState* battle = TournamentBattleState::Instance())
        battle->OnInit.Remove(this, &TournamentBattleGround::OnBattleInit);
}

void TournamentBattleGround::OnBattleInit() { ResetSlots(TournamentBattleState::Settings().groundCards); }

// Drops the references without destroying the cards, which is the work of `Cleanup`. A negative
// count gives no slots.
void TournamentBattleGround::ResetSlots(int count) { _cards.assign(static_cast<size_t>(std::max(0, count)), {}); }

std::vector<TournamentBattleCard*> TournamentBattleGround::NotNullCardsNow() const {
    std::vector<TournamentBattleCard*> cards;
    for (TournamentBattleCard& card : NotNullCards()) cards.push_back(&card);
    return cards;
}

TournamentBattleCard* TournamentBattleGround::CardAt(int index) const {
    if (index < 0 || index >= SlotCount()) return nullptr;
    return _cards[static_cast<size_t>(index)].Get();
}

bool TournamentBattleGround::HasEmptySlots() const { return GetIndexOf(nullptr) >= 0; }

bool TournamentBattleGround::HasCards() const { return NotNullCards().begin() != NotNullCards().end(); }

int TournamentBattleGround::GetIndexOf(const TournamentBattleCard* card) const {
    for (int i = 0; i < SlotCount(); ++i)
        if (CardAt(i) == card) return i;
    return -1;
}

Sequence TournamentBattleGround::PlaceCard(TournamentBattleCard& card, int index) {
    // Claims the slot before the flight, so a search for an empty one made meanwhile passes it
    // over. `at` throws for an index out of range, including a -1 from a failed search.
    _cards.at(static_cast<size_t>(index)) = card;
    card.OnPlaced();
    Transform& transform = card.GetTransform();
    card.GetObject().SetParent(&GetObject(), true);
    const glm::vec3 from = transform.Position(), to = GetCardPos(index);
    // The path bends through a point 20 above the midpoint: from x 0 to x 10 at height 0, it
    // passes x 5 at height 20.
    const glm::vec3 over = (from + to) / 2.f + glm::vec3(0, FlightHeight, 0);
    Sequence flight = Tweens::NewSequence();
    flight.Append(Tweens::Path(transform, {over, to}, FlightSeconds, PathType::CatmullRom).Ease(Ease::InQuad))
        .Join(Tweens::Rotate(transform, GetTransform().EulerAngles(), FlightSeconds).Ease(Ease::InCubic))
        .Join(Tweens::Scale(transform, GetCardScale(index), FlightSeconds).Ease(Ease::InCubic))
        .OnComplete([] { OnPlaced.Raise(); });
    // The card's own `OnPlaced` has run at take-off; the ground's event is raised only when this
    // flight completes.
    flight.LinkTo(card);
    return flight;
}

void TournamentBattleGround::DestroyCard(TournamentBattleCard& card) {
    const int slot = GetIndexOf(&card);
    if (slot < 0) {
        Log::Error("Card not found");
        return;
    }
    card.DestroyCard();
    _cards[static_cast<size_t>(slot)] = {};
}

glm::vec3 TournamentBattleGround::GetCardPos(int index) const {
    const glm::vec3 p = GetTransform().Position();
    const float w = defendingCardsScale * CardSize.x, s = w + defendingCardsXOffset;
    const float k = static_cast<float>(std::min(TournamentBattleState::Settings().groundCards, SlotsPerRow));
    glm::vec3 at{p.x + s * static_cast<float>(index % SlotsPerRow) + w / 2 - (s * k - defendingCardsXOffset) / 2, p.y,
                 p.z};
    if (index >= SlotsPerRow) {
        const float row = defendingCardsScale * CardSize.y + defendingCardsZOffset;
        // From index 3 on, slots go one row of 0.7 * 8.8 + 2 = 8.16 further along z, towards
        // opposite sides for the player and the opponent.
        at.z += _actor && _actor->IsPlayer() ? -row : row;
    }
    return at;
}

// Destroys the cards' objects directly, without `DestroyCard`, and keeps the number of slots.
void TournamentBattleGround::Cleanup() {
    for (Ref<TournamentBattleCard>& card : _cards) {
        if (card) Destroy(card->GetObject());
        card = {};
    }
}

}  // namespace TournamentBattle

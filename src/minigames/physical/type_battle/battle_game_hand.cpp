/*
 * Lays out one side's cards in a fan, flies the chosen one to the table and tells the state when
 * it has landed. `_cards` lists the hand, while `_placedCard` marks the card in play and keeps
 * pointing at it after it leaves the list, until it is destroyed or picked up. The state relies on
 * that mark to refuse further clicks. The state then decides the outcome and calls back to pick
 * up, remove or regroup.
 */
#include "minigames/physical/type_battle/battle_game_hand.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "core/services/random/random.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tweens/tweens.h"
#include "minigames/physical/type_battle/battle_game_card.h"

namespace BattleGame {

void BattleGameHand::OnEnable() { BattleGameState::OnTurnStart.Add(this, &BattleGameHand::OnTurnStart); }

// Killing the sequence also drops its landing callback, so a hand disabled during a flight does
// not report that card to the state.
void BattleGameHand::OnDisable() {
    BattleGameState::OnTurnStart.RemoveAll(this);
    _sequence.Kill();
}

// Only the player's hand reacts: its cards turn grey on the opponent's turn and regain colour on
// its own.
void BattleGameHand::OnTurnStart() {
    const BattleGameState* game = BattleGameState::Instance();
    if (side == BattleGameState::Side::Player && game) SetCardsInteractable(game->TurnSide() == side);
}

// With the default ranges, five cards stand 5 apart at x = -10, -5, 0, 5, 10, the middle one
// raised by the full 0.8, with the tilt running from 8 to -8 degrees. Beyond five cards the step
// stays at 5.
std::pair<glm::vec3, glm::vec3> BattleGameHand::FanPose(int i, int n, bool dealing) const {
    const float b = cardsPositionOffsetXRange.Evaluate(std::clamp((static_cast<float>(n) - 2) / 3, 0.f, 1.f));
    // A hand of one card has no spread to divide, dealt or regrouped.
    const float m = std::max(1.f, static_cast<float>(n - 1));
    const float fi = static_cast<float>(i), fn = static_cast<float>(n);
    const glm::vec3 position{b * (fi - (fn - 1) / 2),
                             b / 2 + cardsSinOffsetY * std::sin(std::numbers::pi_v<float> * fi / m),
                             b / 2 + cardsPositionOffsetZ * (fi - fn / 2)};
    const float base = side == BattleGameState::Side::Opponent ? 180.f : 0.f;
    // A lone regrouped card lies straight, whereas a lone dealt card takes the first tilt of the
    // range.
    const bool single = !dealing && n == 1;
    return {position, {0, 0, base + (single ? 0.f : cardsRotationRange.Evaluate(fi / m))}};
}

void BattleGameHand::SpawnCards(const std::vector<CardData*>& cards) {
    ClearHand();
    const int n = static_cast<int>(cards.size());
    // The player's cards start a second later: at the default delay, card 2 starts at 0.4 s for
    // the opponent and 1.4 s for the player.
    const float extra = side == BattleGameState::Side::Player ? 1.f : 0.f;
    for (int i = 0; i < n && cardPrefab; ++i) {
        BattleGameCard* card = nullptr;
        World::Current().Build([&] { card = &cardPrefab(GetObject()); });
        card->GetObject().name =
            (side == BattleGameState::Side::Player ? "Card (" : "Opponent Card (") + std::to_string(i) + ")";
        card->Setup(*cards[static_cast<size_t>(i)]);
        const auto [position, rotation] = FanPose(i, n, true);
        card->Spawn(position, rotation, spawnCardDelay * static_cast<float>(i) + extra);
        _cards.emplace_back(*card);
    }
}

// The card is marked as placed before anything moves, which shuts off its pointer handlers. It
// lands after 1.3 s: 0.3 wait, 0.5 flight, 0.5 rest. `Playing` covers that time, and the state
// uses it to hold back the player's answer.
void BattleGameHand::PlaceCard(BattleGameCard& card) {
    _placedCard = &card;
    card.SetPlaced(true);
    OnCardClicked.Raise();
    if (side == BattleGameState::Side::Player) {
        for (const Ref<BattleGameCard>& other : _cards)
            if (other && other.Get() != &card) other->SetInteractable(false);
        if (BattleGameState* game = BattleGameState::Instance()) game->HideHelper();
    }
    Transform& pose = card.GetTransform();
    const glm::vec3 target = placeTarget ? placeTarget->transform.Position() : pose.Position();
    const glm::vec3 rotation = placeTarget ? placeTarget->transform.EulerAngles() : pose.EulerAngles();
    // The arc passes through a point halfway to the target and 20 units up.
    const glm::vec3 over = (pose.Position() + target) * 0.5f + glm::vec3(0, 20, 0);
    Ref<BattleGameCard> played(card);
    _sequence.Kill();
    _sequence = Tweens::NewSequence();
    _sequence.AppendInterval(0.3f);
    _sequence.Append(Tweens::Path(pose, {over, target}, 0.5f, PathType::CatmullRom).Ease(Ease::InQuad));
    _sequence.Join(Tweens::Rotate(pose, rotation, 0.4f).Ease(Ease::InCubic));
    _sequence.AppendInterval(0.5f);
    _sequence.AppendCallback([this, played] {
        if (played) Placed(*played);
    });
    _sequence.LinkTo(*this);
}

void BattleGameHand::Placed(BattleGameCard& card) {
    card.OnPlaced();
    if (BattleGameState* game = BattleGameState::Instance()) game->OnCardPlaced(*this);
}

void BattleGameHand::PlaceRandomCard(CardData& data) {
    // Destroyed cards are dropped first, so the random index picks a living one.
    std::erase_if(_cards, [](const Ref<BattleGameCard>& card) { return !card; });
    if (_cards.empty()) return;
    const size_t at = static_cast<size_t>(Random::Range(0, static_cast<int>(_cards.size())));
    BattleGameCard& card = *_cards[at];
    card.Setup(data);
    PlaceCard(card);
    // The opponent's card leaves the list as it is played; the player's stays until its answer is
    // accepted, since it may have to come back.
    _cards.erase(_cards.begin() + static_cast<std::ptrdiff_t>(at));
}

// A winning card must be out of `_cards` by now: `SetHandPosition` would kill its attack and pull
// it back into the fan.
void BattleGameHand::RegroupCards() {
    std::erase_if(_cards, [](const Ref<BattleGameCard>& card) { return !card; });
    const int n = static_cast<int>(_cards.size());
    for (int i = 0; i < n; ++i) {
        const auto [position, rotation] = FanPose(i, n, false);
        _cards[static_cast<size_t>(i)]->SetHandPosition(position, rotation);
    }
}

void BattleGameHand::PickUpPlacedCard() {
    if (BattleGameCard* card = _placedCard.Get()) card->PickUpPlacedCard();
    // Clearing the mark lets the player choose another card while this one is still bouncing back.
    _placedCard = nullptr;
}

// `_placedCard` stays set on purpose, so clicks are refused while the attack runs.
void BattleGameHand::RemovePlacedCard() {
    BattleGameCard* card = _placedCard.Get();
    std::erase_if(_cards, [card](const Ref<BattleGameCard>& c) { return !c || c.Get() == card; });
}

void BattleGameHand::ClearHand() {
    _sequence.Kill();
    for (const Ref<BattleGameCard>& card : _cards)
        if (card) Destroy(card->GetObject());
    // The opponent's played card is no longer in `_cards`, so it needs its own `Destroy`.
    if (BattleGameCard* card = _placedCard.Get()) Destroy(card->GetObject());
    _cards.clear();
    _placedCard = nullptr;
}

void BattleGameHand::SetCardsInteractable(bool interactable) {
    for (const Ref<BattleGameCard>& card : _cards)
        if (card && !card->IsPlaced()) card->SetInteractable(interactable);
}

}  // namespace BattleGame

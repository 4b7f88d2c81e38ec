/*
 * Finds the attacker and target for the opponent's strategies. The default one reads each ground
 * into a row of slots, turns the authored ability values into weights and draws the attacker
 * first, then the target. Going for the kill compares powers directly and stores its pair while
 * checking whether it can act. An empty reference in a move stands for no choice.
 */
#include <climits>

#include "battle/abilities/status_effects.h"
#include "battle/abilities/tournament_battle_ability.h"
#include "battle/ai/opponent_strategy.h"
#include "battle/board/tournament_battle_actor.h"
#include "battle/board/tournament_battle_card.h"
#include "battle/board/tournament_battle_ground.h"
#include "battle/state/tournament_battle_state.h"
#include "collection/catalogue/card_data.h"
#include "core/services/random/weighted_random.h"
#include "platform/log.h"

namespace TournamentBattle::AI::Routines {

namespace {

using CardOf = TournamentBattleCard*;

/// The three slots of a ground, each card with the ability input that the weights read.
struct Row {
    std::array<CardOf, 3> cards{};
    SlotWeights::Slots values;
};

// The member pointer picks which ability value to read, so one function serves both the attacker
// and the target draw.
Row RowOf(const TournamentBattleActor& side, int TournamentBattleAbility::* input) {
    Row row;
    for (int slot = 0; slot < 3; ++slot) {
        TournamentBattleCard* card = side.Ground ? side.Ground->CardAt(slot) : nullptr;
        row.cards[slot] = card;
        if (!card) continue;
        const TournamentBattleAbility* ability = card->cardData ? card->cardData->ability : nullptr;
        // A card without an ability counts as 0, while an empty slot keeps no value and is weighed
        // as -2 by its neighbours.
        row.values[slot] = ability ? ability->*input : 0;
    }
    return row;
}

std::string NameOf(const TournamentBattleCard& card) { return card.GetObject().name; }

bool IsFrozen(const TournamentBattleCard& card) {
    // A card without a status gives a null pointer, which the cast passes on, so it counts as not
    // frozen.
    return dynamic_cast<const FreezeStatusEffect*>(card.GetStatusEffect()) != nullptr;
}

Ref<TournamentBattleCard> DrawAttacker(const TournamentBattleActor& side) {
    const Row row = RowOf(side, &TournamentBattleAbility::aggressivity);
    WeightedRandom<CardOf> draw;
    for (int slot = 0; slot < 3; ++slot) {
        TournamentBattleCard* card = row.cards[slot];
        // A card that cannot attack is left out of the draw, but its value still weighs on its
        // neighbours through the row.
        if (!card || !card->CanAttack()) continue;
        const float weight = SlotWeights::Weight(row.values, slot);
        // A dull card among keen ones can fall below zero: value 0 beside two 5s gives 33 - 37.5 =
        // -4.5 and is not drawn.
        if (weight <= 0) continue;
        draw.AddItem(card, weight);
        Log::Info("AttackerCard {} {} -> {}", slot, NameOf(*card), weight);
    }
    return draw.GetRandomItem();
}

Ref<TournamentBattleCard> DrawTarget(const TournamentBattleActor& side) {
    const Row row = RowOf(side, &TournamentBattleAbility::targetPriority);
    WeightedRandom<CardOf> draw;
    for (int slot = 0; slot < 3; ++slot) {
        TournamentBattleCard* card = row.cards[slot];
        if (!card) continue;
        // A frozen card strikes back with nothing, so it stays a possible but unlikely target.
        const float weight = IsFrozen(*card) ? 1.f : SlotWeights::Weight(row.values, slot);
        if (weight <= 0) continue;
        // Slots are read in order, so the first card to reach the limit wins and the draw so far
        // is dropped. A value of 9 beside two zeros weighs 33 + 67.5 = 100.5.
        if (weight >= SlotWeights::OutrightTarget) {
            Log::Info("TargetCard Freeze {} {} -> {}", slot, NameOf(*card), weight);
            return card;
        }
        draw.AddItem(card, weight);
        Log::Info("TargetCard {} {} -> {}", slot, NameOf(*card), weight);
    }
    return draw.GetRandomItem();
}

}  // namespace

Move DefaultStrategy::Execute() {
    const Ref<TournamentBattleCard> attacker = DrawAttacker(*Ctx().Opponent);
    // Without an attacker the target is not drawn at all.
    if (!attacker) return {};
    Log::Info("Selected {}", NameOf(*attacker));
    const Ref<TournamentBattleCard> target = DrawTarget(*Ctx().Player);
    if (target) Log::Info("Selected {}", NameOf(*target));
    return {attacker, target};
}

bool GoForTheKillStrategy::CanTrigger() {
    // The pair from an earlier turn is forgotten first, since those cards may have died or changed
    // power.
    _attackerCard = nullptr;
    _killableCard = nullptr;
    int attackerPower = INT_MIN;
    // The strict comparison keeps the first of equally strong cards.
    for (TournamentBattleCard* card : Ctx().Opponent->Ground->NotNullCardsNow())
        if (card->CanAttack() && card->Power() > attackerPower) {
            attackerPower = card->Power();
            _attackerCard = card;
        }
    int killablePower = INT_MIN;
    // The attacker's power is the upper bound: with 7 against 9, 6 and 7, the 9 is out of reach
    // and the 7 is chosen. With no ready attacker the bound stays at INT_MIN, which ordinary
    // powers exceed, so no target is found.
    for (TournamentBattleCard* card : Ctx().Player->Ground->NotNullCardsNow())
        if (card->Power() <= attackerPower && card->Power() > killablePower) {
            killablePower = card->Power();
            _killableCard = card;
        }
    return static_cast<bool>(_killableCard);
}

}  // namespace TournamentBattle::AI::Routines

/*
 * Builds the list of cards an ability acts on from the board at the moment of the call. Two
 * selectors simply wrap the casting card or the given target. The other two take one side's cards
 * as a pool, settle the casting card and then the target by their states, and add all or a random
 * part of what remains. Included cards therefore come first, the casting card before the target.
 */
#include "battle/abilities/target_selectors.h"

#include <algorithm>

#include "battle/board/tournament_battle_actor.h"
#include "battle/board/tournament_battle_card.h"
#include "battle/board/tournament_battle_ground.h"
#include "battle/state/tournament_battle_state.h"
#include "core/services/random/game_util.h"

namespace TournamentBattle {

namespace {

using Cards = AbilityTargetSelector::Cards;
using CardState = AbilityTargetSelector::CardState;

/// The chosen side's occupied slots, in slot order.
Cards SideOf(const TournamentBattleCard& card, bool opponentSide) {
    const TournamentBattleActor* owner = card.Owner();
    if (!owner) return {};
    const TournamentBattleActor& side =
        opponentSide ? TournamentBattleState::Instance()->GetOpponentActor(*owner) : *owner;
    Cards cards;
    if (side.Ground)
        for (TournamentBattleCard* occupied : side.Ground->NotNullCardsNow()) cards.emplace_back(occupied);
    return cards;
}

/// Places one card by its state: first in the result when included, out of the pool unless it is left alone.
void Place(const Ref<TournamentBattleCard>& card, CardState state, Cards& pool, Cards& result) {
    // None leaves the card in the pool, where it can still be picked like its neighbours; Excluded
    // takes it out. An included card is added even when it was not in the pool, so a casting card
    // can join a list of enemies.
    if (!card || state == CardState::None) return;
    std::erase(pool, card);
    if (state == CardState::Included) result.push_back(card);
}

}  // namespace

Cards CastingCardSelector::GetTargetCards(TournamentBattleCard& card, Ref<TournamentBattleCard>) const {
    return {Ref<TournamentBattleCard>(card)};
}

Cards TargetCardSelector::GetTargetCards(TournamentBattleCard&, Ref<TournamentBattleCard> target) const {
    if (!target) return {};
    return {target};
}

Cards GroundSelector::GetTargetCards(TournamentBattleCard& card, Ref<TournamentBattleCard> target) const {
    Cards pool = SideOf(card, opponentSide), result;
    Place(card, castingCardState, pool, result);
    Place(target, targetCardState, pool, result);
    // With cards in slots 0, 1 and 2 and the target in slot 1 included, the list reads 1, 0, 2.
    result.insert(result.end(), pool.begin(), pool.end());
    return result;
}

Cards RandomCardsSelector::GetTargetCards(TournamentBattleCard& card, Ref<TournamentBattleCard> target) const {
    Cards pool = SideOf(card, opponentSide), result;
    Place(card, castingCardState, pool, result);
    Place(target, targetCardState, pool, result);
    if (pool.empty()) return result;
    GameUtil::Shuffle(pool);
    // The amount counts the included cards too: amount 3 with one included and a pool of two adds
    // both. With amount 1 and two included the number is -1, the loop does not run, and both
    // included cards stay.
    const int wanted = std::min(amount - static_cast<int>(result.size()), static_cast<int>(pool.size()));
    // Taking the front of a shuffled pool picks no entry twice.
    for (int i = 0; i < wanted; ++i) result.push_back(pool[static_cast<size_t>(i)]);
    return result;
}

void GroundSelector::Fields(Archive& archive) {
    archive("opponentSide", opponentSide);
    archive("castingCardState", castingCardState);
    archive("targetCardState", targetCardState);
}

void RandomCardsSelector::Fields(Archive& archive) {
    archive("opponentSide", opponentSide);
    archive("amount", amount);
    archive("castingCardState", castingCardState);
    archive("targetCardState", targetCardState);
}

}  // namespace TournamentBattle

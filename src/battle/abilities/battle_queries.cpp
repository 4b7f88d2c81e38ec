/*
 * Gives ability routines one shared way to reach the battle, test whether cards are still in play,
 * place effects and wait. Routines hold cards across waits during which a card may die, so they
 * filter their lists again through the board test before acting.
 */
#include "battle/abilities/battle_queries.h"

#include <stdexcept>

#include "battle/abilities/tournament_battle_ability.h"
#include "battle/board/tournament_battle_actor.h"
#include "battle/board/tournament_battle_card.h"
#include "battle/board/tournament_battle_ground.h"
#include "battle/state/tournament_battle_state.h"
#include "collection/catalogue/card_data.h"
#include "core/services/pools/particle_pool_object.h"
#include "core/services/pools/pool_data.h"
#include "core/services/timing/coroutine_utility.h"
#include "core/services/timing/tween_waiting.h"
#include "engine/scene/object.h"

namespace TournamentBattle::BattleQueries {

TournamentBattleState& Battle() {
    TournamentBattleState* battle = TournamentBattleState::Instance();
    if (!battle) throw std::logic_error("An ability ran without a battle");
    return *battle;
}

bool OnBoard(const Ref<TournamentBattleCard>& card) {
    // The order matters: the reference and the object's destruction are checked before the owner
    // is read, and a negative slot index then means the card has left the ground.
    if (!card || card->GetObject().IsDestroying()) return false;
    const TournamentBattleActor* owner = card->Owner();
    return owner && owner->Ground && owner->Ground->GetIndexOf(card.Get()) >= 0;
}

Cards StillOnBoard(const Cards& cards) {
    Cards kept;
    for (const Ref<TournamentBattleCard>& card : cards)
        if (OnBoard(card)) kept.push_back(card);
    return kept;
}

const TournamentBattleAbility* AbilityOf(const TournamentBattleCard& card) {
    return card.cardData ? card.cardData->ability : nullptr;
}

glm::vec3 LandingPoint(const TournamentBattleCard& card) {
    return card.GetTransform().Position() + glm::vec3(0, 0.5f, 0);
}

// A null result is an ordinary outcome that callers must allow for; the pool is asked for an item
// only once it is known to exist.
ParticlePoolObject* PlaceEffect(PoolData* pool, glm::vec3 at) {
    if (!pool || !pool->HasPool()) return nullptr;
    auto& effect = pool->Get<ParticlePoolObject>();
    effect.GetTransform().SetPosition(at);
    return &effect;
}

// The list is taken by value and moved on, so the caller need not keep its routines alive during
// the wait.
Routine WaitAll(std::vector<Routine> routines) { co_await CoroutineUtility::WaitAll(Battle(), std::move(routines)); }

Routine WaitFor(Tween tween) { co_await TweenWaiting::WaitForCompletionFix(tween); }

}  // namespace TournamentBattle::BattleQueries

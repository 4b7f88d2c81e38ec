/*
 * Flies one pooled ball to each target at the same time and sets off a landing effect where each
 * arrives. All flights are joined into one sequence, and the routine waits on that alone.
 * Positions are read before the wait, so neither the caster nor the targets are needed once the
 * balls are in the air.
 */
#include "battle/abilities/projectile_volley.h"

#include "battle/board/tournament_battle_card.h"
#include "core/services/pools/particle_pool_object.h"
#include "core/services/pools/pool_data.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"

namespace TournamentBattle {

namespace {

constexpr float JumpHeight = 10;

/// A ball from the pool at the casting card; switched off while it is moved so that its trail starts there.
ParticlePoolObject* LaunchBall(PoolData* pool, glm::vec3 from, bool inPlace) {
    if (!pool || !pool->HasPool()) return nullptr;
    auto& ball = pool->Get<ParticlePoolObject>();
    Object& object = ball.GetObject();
    if (!inPlace) object.SetActive(false);
    object.transform.SetPosition(from);
    if (!inPlace) object.SetActive(true);
    return &ball;
}

}  // namespace

Routine ProjectileVolley::Fly(const TournamentBattleCard& from, const BattleQueries::Cards& targets) const {
    const glm::vec3 start = from.GetTransform().Position();
    Sequence flights = Tweens::NewSequence();
    for (const Ref<TournamentBattleCard>& target : targets) {
        if (!target) continue;
        const glm::vec3 point = BattleQueries::LandingPoint(*target);
        ParticlePoolObject* ball = LaunchBall(this->ball, start, placedInPlace);
        // Copied to a local so the callbacks capture the pointer itself and not this volley.
        PoolData* landing = this->landing;
        if (!ball) {
            // Without a ball the landing still comes after the same flight time, so the damage
            // that follows keeps its timing.
            flights.Join(Tweens::NewSequence().AppendInterval(flightSeconds).AppendCallback([landing, point] {
                BattleQueries::PlaceEffect(landing, point);
            }));
            continue;
        }
        // The callback checks this reference before use, because the ball may be gone by the time
        // the jump completes.
        Ref<ParticlePoolObject> flying = *ball;
        flights.Join(Tweens::Jump(ball->GetTransform(), point, JumpHeight, 1, flightSeconds)
                         .Ease(Ease::Linear)
                         .OnComplete([flying, landing, point] {
                             if (flying) flying->StopParticles();
                             BattleQueries::PlaceEffect(landing, point);
                         }));
    }
    co_await BattleQueries::WaitFor(flights);
}

}  // namespace TournamentBattle

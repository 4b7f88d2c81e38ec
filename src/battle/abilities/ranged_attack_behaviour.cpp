#include <vector>

#include "battle/abilities/ability_behaviours.h"
#include "battle/abilities/battle_queries.h"
#include "battle/abilities/projectile_volley.h"
#include "battle/abilities/target_selectors.h"
#include "battle/board/tournament_battle_card.h"
#include "battle/phases/attack_phase.h"

namespace TournamentBattle {

using namespace BattleQueries;

// The targets strike nothing back. Every wait may cost a target its place (a death, a split volley landing
// meanwhile), so the attack looks at the board again after each one and leaves out the cards that have gone.
Routine RangedAttackBehaviour::Execute(CardRef card, CardRef target) const {
    if (!OnBoard(card) || !targetSelector) co_return;
    Cards targets = targetSelector->GetTargetCards(*card, target);
    if (targets.empty()) co_return;
    OnAttackStart.Raise();
    const int damage = card->Power() / static_cast<int>(targets.size());

    co_await ProjectileVolley{.ball = fireballPool, .landing = hitVfxPool}.Fly(*card, targets);
    OnAttackPerformed.Raise();
    for (const Ref<TournamentBattleCard>& struck : StillOnBoard(targets)) {
        if (!OnBoard(card)) break;
        if (OnBoard(struck))
            co_await Phases::AttackPhase::ExecuteSpecialAbility(*card, struck.Get(), AbilityActivationTime::HitEnemy);
    }

    std::vector<Routine> blows;
    for (const Ref<TournamentBattleCard>& struck : StillOnBoard(targets))
        blows.push_back(Phases::AttackPhase::Damage(*struck, damage, true, card.Get()));
    co_await WaitAll(std::move(blows));
    if (OnBoard(card)) co_await WaitFor(card->FallDownAnimation());
}

}  // namespace TournamentBattle

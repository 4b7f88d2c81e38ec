#include "battle/phases/attack_strike.h"

#include "battle/abilities/ability_behaviours.h"
#include "battle/abilities/tournament_battle_ability.h"
#include "battle/board/tournament_battle_card.h"
#include "collection/catalogue/card_data.h"

namespace TournamentBattle::Phases {

Routine Strike(TournamentBattleCard& attacker, TournamentBattleCard& target) {
    Ref<TournamentBattleCard> a = attacker, t = target;
    if (const TournamentBattleAbility* ability = attacker.cardData ? attacker.cardData->ability : nullptr) {
        co_await ability->ExecuteAttack(a, t);
        co_return;
    }
    // A card without an ability strikes in melee, as every ability does unless authored otherwise.
    static const MeleeAttackBehaviour melee;
    co_await melee.Execute(a, t);
}

}  // namespace TournamentBattle::Phases

#include "battle/abilities/target_selectors.h"

namespace TournamentBattle {

AbilityTargetSelector::Cards AbilityTargetSelector::GetTargetCards(TournamentBattleCard&,
                                                                   Ref<TournamentBattleCard>) const {
    return {};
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

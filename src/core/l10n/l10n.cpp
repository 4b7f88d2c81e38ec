#include "core/l10n/l10n.h"

#include "engine/data/archive.h"

const L10n& L10n::S() {
    const L10n* shared = Resources::Load<L10n>(ResourcePath);
    if (!shared) throw DataError(std::string(ResourcePath) + ".json is missing");
    return *shared;
}

void L10n::Fields(Archive& archive) {
    archive("rewardFormatter", rewardFormatter);
    archive("equip", equip);
    archive("unEquip", unEquip);
    archive("permanentTier", permanentTier);
    archive("temporaryTier", temporaryTier);
    archive("tournamentBattleAbilitiesTutorial", tournamentBattleAbilitiesTutorial);
}

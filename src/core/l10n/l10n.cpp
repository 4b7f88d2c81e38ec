/*
 * Loads the shared strings and names the variables put into localised strings. LocalizedLabel
 * relies on AddVariables when it is given an unnamed list.
 */
#include "core/l10n/l10n.h"

#include "engine/data/archive.h"

const L10n& L10n::S() {
    const L10n* shared = Resources::Load<L10n>(ResourcePath);
    if (!shared) throw DataError(std::string(ResourcePath) + ".json is missing");
    return *shared;
}

void L10n::AddVariables(LocalizedString& string, const std::vector<LocalizedVariable>& variables) {
    if (variables.size() == 1) {
        // A lone variable has no number, so passing a second one renames the first from "value" to
        // "value1". The names must match the placeholders in the authored text; an empty list sets
        // nothing.
        string.SetVariable("value", variables[0]);
        return;
    }
    for (size_t i = 0; i < variables.size(); ++i) string.SetVariable("value" + std::to_string(i + 1), variables[i]);
}

void L10n::Fields(Archive& archive) {
    archive("rewardFormatter", rewardFormatter);
    archive("equip", equip);
    archive("unEquip", unEquip);
    archive("permanentTier", permanentTier);
    archive("temporaryTier", temporaryTier);
    archive("tournamentBattleAbilitiesTutorial", tournamentBattleAbilitiesTutorial);
}

/*
 * Archives the mini-games' level records and extra settings, and picks and checks the battle
 * types. Each settings class adds its own fields after those of MiniGameSettings, which in turn
 * archives every row of the level tables through that row's Fields. The battle methods work on the
 * loaded progression and change nothing.
 */
#include "core/design/minigame_settings.h"

#include "platform/log.h"

void SortLevel::Fields(Archive& archive) {
    archive("numberOfStacks", numberOfStacks);
    archive("numberOfCardStacks", numberOfCardStacks);
    archive("cardsPerStack", cardsPerStack);
}

void MahjongSettings::Fields(Archive& archive) {
    // Archives the shared fields and both level tables; without this call the override would leave
    // the levels empty.
    MiniGameSettings::Fields(archive);
    archive("patternCollection", patternCollection);
    archive("cardSpacing", cardSpacing);
    archive("cardVerticalSpacing", cardVerticalSpacing);
}

void CardJamLevel::Fields(Archive& archive) {
    archive("couplesAmount", couplesAmount);
    archive("columnsAmount", columnsAmount);
    archive("slotsAmount", slotsAmount);
    archive("spacing", spacing);
}

void CardJamSettings::Fields(Archive& archive) {
    MiniGameSettings::Fields(archive);
    archive("slotsSpacing", slotsSpacing);
}

void FindFakeLevel::Fields(Archive& archive) {
    archive("cardsAmount", cardsAmount);
    archive("duplicates", duplicates);
}

void FindFakeSettings::Fields(Archive& archive) {
    MiniGameSettings::Fields(archive);
    archive("deckSpacing", deckSpacing);
    archive("scanSpacing", scanSpacing);
    archive("showCardDelay", showCardDelay);
}

void BattleLevel::Fields(Archive& archive) {
    archive("numberOfCards", numberOfCards);
    archive("numberOfTypes", numberOfTypes);
    archive("helpDelay", helpDelay);
}

std::vector<Asset*> BattleSettings::GetBattleTypes(int numberOfTypes) const {
    // Raises small requests to three: 2 gives 3, while 5 stays 5. The maximum is taken before the
    // cast, so a negative number also becomes 3 instead of a huge size_t.
    const size_t count = static_cast<size_t>(std::max(3, numberOfTypes));
    if (count > desiredTypesProgression.size())
        throw std::out_of_range(AssetPath() + ": asks for " + std::to_string(count) + " battle types of " +
                                std::to_string(desiredTypesProgression.size()));
    // Copies the pointers only, so the caller gets its own list of the same assets; null entries
    // are passed on as they are.
    return {desiredTypesProgression.begin(), desiredTypesProgression.begin() + static_cast<ptrdiff_t>(count)};
}

bool BattleSettings::ValidateTypesProgression(const std::function<bool(const Asset&, const Asset&)>& beats,
                                              const std::function<std::string(const Asset&)>& nameOf) const {
    // The size counts null entries too, so three types and one null still go on to the check.
    if (desiredTypesProgression.size() <= 3) return true;
    for (const Asset* type : desiredTypesProgression) {
        // An empty slot neither needs a win nor counts as a type to beat.
        if (!type) continue;
        const bool beatsOne = std::ranges::any_of(desiredTypesProgression,
                                                  [&](const Asset* other) { return other && beats(*type, *other); });
        if (!beatsOne) {
            Log::Error("There is no type that {} wins against!", nameOf(*type));
            return false;
        }
    }
    return true;
}

void BattleSettings::Fields(Archive& archive) {
    MiniGameSettings::Fields(archive);
    archive("desiredTypesProgression", desiredTypesProgression);
}

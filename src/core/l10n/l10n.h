#pragma once

#include <string>
#include <vector>

#include "engine/data/resources.h"
#include "engine/localisation/localized_string.h"

/// The table that code builds its localised strings from.
struct LocalizationUtils {
    static constexpr const char* TableName = "General";
};

/// The localised strings that several features share, authored at "ScriptableData/L10n", and the helpers that make
/// variables.
class L10n : public Asset {
public:
    static constexpr const char* ResourcePath = "ScriptableData/L10n";

    LocalizedString rewardFormatter;
    LocalizedString equip;
    LocalizedString unEquip;
    LocalizedString permanentTier;
    LocalizedString temporaryTier;
    LocalizedString tournamentBattleAbilitiesTutorial;

    /// The shared object, loaded on first use; throws when the file is missing.
    static const L10n& S();

    static LocalizedVariable String(std::string text) { return LocalizedVariable(std::move(text)); }
    static LocalizedVariable Int(int value) { return LocalizedVariable(value); }
    static LocalizedVariable Float(float value) { return LocalizedVariable(value); }
    /// Names and sets variables on a localised string: one is "value", several are "value1", "value2", ...
    static void AddVariables(LocalizedString& string, const std::vector<LocalizedVariable>& variables);
    /// An entry of the "General" table.
    static LocalizedString General(std::string entry) { return {LocalizationUtils::TableName, std::move(entry)}; }

    void Fields(Archive& archive) override;
};

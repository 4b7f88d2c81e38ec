#pragma once

#include <memory>
#include <vector>

#include "core/saves/save_data.h"
#include "core/saves/save_scriptable.h"

class CardData;

namespace Ascension {

namespace Perks {
class Perk;
}

namespace Data {
/// One card of a run: the authored card and its power for this run.
struct AscensionCardData {
    SaveScriptable<CardData> cardData;
    int32_t realPower = 0;
    bool isPlayer = false;

    void Fields(Archive& archive) {
        archive("cardData", cardData);
        archive("realPower", realPower);
        archive("isPlayer", isPlayer);
    }
    bool operator==(const AscensionCardData&) const = default;
};
}  // namespace Data

namespace Phases::Save {

/// The pending offer before an ascension match. Saved with its concrete class under "type", so the screens can tell
/// which offer is pending after a restart.
class PhaseSave : public Serializable {};

/// Two alternative groups of new cards and the deck cards that the chosen one replaces.
class CardsSwitchPhaseSave final : public PhaseSave {
public:
    std::vector<Data::AscensionCardData> firstPair;
    std::vector<Data::AscensionCardData> secondPair;
    std::vector<Data::AscensionCardData> cardsToSwitch;

    void Fields(Archive& archive) override;
};

/// The perks offered, in offer order.
class PerkSelectionPhaseSave final : public PhaseSave {
public:
    std::vector<SaveScriptable<Perks::Perk>> generatedPerks;

    void Fields(Archive& archive) override { archive("generatedPerks", generatedPerks); }
};

}  // namespace Phases::Save

/// The ascension section ("AscensionSave.dat"): whether the mode is unlocked, the run in progress with its decks,
/// perks, points and match index, and the pending pre-match offer. No migration steps.
class AscensionSave final : public SaveData {
public:
    bool isUnlocked = false;
    bool firstPurchase = false;
    bool bought = false;
    std::vector<Data::AscensionCardData> playerDeck;
    std::vector<Data::AscensionCardData> opponentDeck;
    std::vector<SaveScriptable<Perks::Perk>> perks;
    int32_t points = 0;
    int32_t matchIdx = 0;
    std::unique_ptr<Phases::Save::PhaseSave> phaseSave;

    AscensionSave() = default;
    AscensionSave(const AscensionSave& other);
    AscensionSave& operator=(const AscensionSave& other);

    std::vector<Step> UpdateFunctions() override { return {}; }
    /// A cleared run.
    void Init() override;
    void Fields(Archive& archive) override;
};

/// Registers the offer classes under their saved names; called once at start-up, before the store loads.
void RegisterSaveTypes();

}  // namespace Ascension

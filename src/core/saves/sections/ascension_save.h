#pragma once

#include <memory>
#include <vector>

#include "core/saves/save_data.h"
#include "core/saves/save_scriptable.h"
#include "engine/events/event.h"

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

    AscensionCardData() = default;
    AscensionCardData(const ::CardData& card, int power, bool player);

    int RealPower() const { return realPower; }
    /// The authored card; none when it no longer exists.
    ::CardData* SavedCardData() const;
    /// A copy of the authored card at the run's power; a player card's copy also takes the first perk of the run
    /// that is for it. Null when the card no longer exists. The authored card is never changed.
    std::unique_ptr<::CardData> CardData() const;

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

    /// The offered perks, in offer order; none in place of one that no longer exists.
    std::vector<Perks::Perk*> GeneratedPerks() const;
    void Fields(Archive& archive) override { archive("generatedPerks", generatedPerks); }
};

}  // namespace Phases::Save

/// The ascension section ("AscensionSave.dat"): whether the mode is unlocked, the run in progress with its decks,
/// perks, points and match index, and the pending pre-match offer. No migration steps.
class AscensionSave final : public SaveData {
public:
    /// After a run was bought.
    static inline Event<> OnBought;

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

    bool IsUnlocked() const { return isUnlocked; }
    void SetIsUnlocked(bool unlocked);
    int Points() const { return points; }
    void SetPoints(int value);
    const std::vector<Data::AscensionCardData>& OpponentDeck() const { return opponentDeck; }
    void SetOpponentDeck(std::vector<Data::AscensionCardData> deck);
    Phases::Save::PhaseSave* PhaseSave() const { return phaseSave.get(); }
    void SetPhaseSave(std::unique_ptr<Phases::Save::PhaseSave> phase);
    bool FirstPurchaseDone() const { return firstPurchase; }
    bool Bought() const { return bought; }
    int MatchIdx() const { return matchIdx; }
    const std::vector<Data::AscensionCardData>& PlayerDeck() const { return playerDeck; }
    /// The perks taken, in order; none in place of one that no longer exists.
    std::vector<Perks::Perk*> Perks() const;
    /// The first perk taken that is for this card; none for an opponent's card or a card no perk is for.
    const Perks::Perk* PerkFor(const Data::AscensionCardData& card) const;
    /// Every match of the run has been started.
    bool GameCompleted() const;

    /// Starts a run with this deck, no perks, points or offer.
    void BuyNewGame(std::vector<Data::AscensionCardData> playerCards);
    /// Removes the deck entries that are these very objects, then appends the new cards.
    void SwitchCards(const std::vector<const Data::AscensionCardData*>& oldCards,
                     const std::vector<Data::AscensionCardData>& newCards);
    void AddPerk(const Perks::Perk& perk);
    /// Counts the match about to start.
    void PreSaveMatchProgression();
    void EndGame();

    std::vector<Step> UpdateFunctions() override { return {}; }
    /// A cleared run.
    void Init() override;
    /// Lets go of what an update of the authored data removed: a perk that no longer exists is dropped, an offer
    /// or opponent naming a card that no longer exists is built anew, and a run deck holding such a card ends
    /// the run, which can no longer be played as it was.
    void Start() override;
    void Fields(Archive& archive) override;
};

/// Registers the offer classes under their saved names; called once at start-up, before the store loads.
void RegisterSaveTypes();

}  // namespace Ascension

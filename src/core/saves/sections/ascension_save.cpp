/*
 * Holds the state of an ascension run and copies, checks and changes it. `Start` repairs loaded
 * data by weight: a lost perk is dropped, a lost run card ends the run, and a lost opponent card
 * or offer clears just the next match. The setters and run steps change their fields and then mark
 * the section dirty. A card finds its perk through the save manager, so its built copy depends on
 * the live section, not on the object holding the card.
 */
#include "core/saves/sections/ascension_save.h"

#include <algorithm>
#include <climits>

#include "collection/catalogue/card_data.h"
#include "core/design/game_design.h"
#include "core/saves/save_load_manager.h"
#include "modes/ascension/ascension_settings.h"
#include "modes/ascension/perks.h"
#include "platform/log.h"

namespace Ascension {

namespace Data {

AscensionCardData::AscensionCardData(const ::CardData& card, int power, bool player)
    : cardData(card.GetSave<::CardData>()), realPower(power), isPlayer(player) {}

::CardData* AscensionCardData::SavedCardData() const { return cardData.Value(); }

std::unique_ptr<::CardData> AscensionCardData::CardData() const {
    const ::CardData* authored = SavedCardData();
    if (!authored) return nullptr;
    auto copy = std::make_unique<::CardData>(*authored);
    // The run's power is set before the perk is applied, so the perk works on that power and not
    // on the authored one.
    copy->SetRealPower(realPower);
    if (const Perks::Perk* perk = SaveLoadManager::Instance().ascensionSave.PerkFor(*this)) perk->ApplyPerk(*copy);
    return copy;
}

}  // namespace Data

namespace Phases::Save {

void CardsSwitchPhaseSave::Fields(Archive& archive) {
    archive("firstPair", firstPair);
    archive("secondPair", secondPair);
    archive("cardsToSwitch", cardsToSwitch);
}

std::vector<Perks::Perk*> PerkSelectionPhaseSave::GeneratedPerks() const {
    std::vector<Perks::Perk*> resolved;
    // Nulls are kept so that positions match the saved offer; callers must check each entry.
    for (const auto& perk : generatedPerks) resolved.push_back(perk.Value());
    return resolved;
}

}  // namespace Phases::Save

namespace {

// The section holds its offer by base pointer, so a deep copy has to find the concrete class. A
// new offer class needs a branch here, or copying the section throws; it also needs one in
// `OfferResolves` and a name in `RegisterSaveTypes`.
std::unique_ptr<Phases::Save::PhaseSave> Copy(const std::unique_ptr<Phases::Save::PhaseSave>& phase) {
    using namespace Phases::Save;
    if (!phase) return nullptr;
    if (auto* cards = dynamic_cast<const CardsSwitchPhaseSave*>(phase.get()))
        return std::make_unique<CardsSwitchPhaseSave>(*cards);
    if (auto* perks = dynamic_cast<const PerkSelectionPhaseSave*>(phase.get()))
        return std::make_unique<PerkSelectionPhaseSave>(*perks);
    throw std::logic_error("Unknown ascension phase record");
}

}  // namespace

// `phaseSave` is a unique pointer, which rules out the default copy. A new field must therefore be
// added by hand here, in the assignment, in `Init` and in `Fields`.
AscensionSave::AscensionSave(const AscensionSave& other)
    : SaveData(other),
      isUnlocked(other.isUnlocked),
      firstPurchase(other.firstPurchase),
      bought(other.bought),
      playerDeck(other.playerDeck),
      opponentDeck(other.opponentDeck),
      perks(other.perks),
      points(other.points),
      matchIdx(other.matchIdx),
      phaseSave(Copy(other.phaseSave)) {}

AscensionSave& AscensionSave::operator=(const AscensionSave& other) {
    if (this != &other) {
        // Copying the offer can throw, so a full copy is made before any member of this section
        // changes.
        AscensionSave copy(other);
        SaveData::operator=(copy);
        isUnlocked = copy.isUnlocked;
        firstPurchase = copy.firstPurchase;
        bought = copy.bought;
        playerDeck = std::move(copy.playerDeck);
        opponentDeck = std::move(copy.opponentDeck);
        perks = std::move(copy.perks);
        points = copy.points;
        matchIdx = copy.matchIdx;
        phaseSave = std::move(copy.phaseSave);
    }
    return *this;
}

void AscensionSave::Init() {
    SaveData::Init();
    phaseSave.reset();
    perks.clear();
    playerDeck.clear();
    opponentDeck.clear();
    bought = isUnlocked = firstPurchase = false;
    points = 0;
    matchIdx = 0;
}

namespace {

bool AllResolve(const std::vector<Data::AscensionCardData>& cards) {
    return std::ranges::all_of(cards, [](const Data::AscensionCardData& card) { return card.SavedCardData(); });
}

// No offer at all counts as resolving: both casts of a null pointer give null. For perks the
// search stops at the first dangling one, so later ones are not warned about.
bool OfferResolves(AscensionSave& section, const Phases::Save::PhaseSave* phase) {
    if (const auto* cards = dynamic_cast<const Phases::Save::CardsSwitchPhaseSave*>(phase))
        return AllResolve(cards->firstPair) && AllResolve(cards->secondPair) && AllResolve(cards->cardsToSwitch);
    if (const auto* offer = dynamic_cast<const Phases::Save::PerkSelectionPhaseSave*>(phase))
        return std::ranges::none_of(offer->generatedPerks,
                                    [&](const auto& perk) { return perk.Dangles(section, "generatedPerks"); });
    return true;
}

}  // namespace

void AscensionSave::Start() {
    KeepInRange("points", points, 0, INT32_MAX);
    // An index past the run's matches is the run manager's to report, once the design is there to read.
    KeepInRange("matchIdx", matchIdx, 0, INT32_MAX);
    // `Dangles` marks the section dirty for a guid it cannot resolve, but not for an empty one,
    // which is dropped as well; hence the `SetDirty` below.
    const size_t dropped =
        std::erase_if(perks, [this](const SaveScriptable<Perks::Perk>& perk) { return perk.Dangles(*this, "perks"); });
    if (dropped) {
        Log::Warning("[ASCENSION] {} taken perks no longer exist and are dropped", dropped);
        SetDirty();
    }
    // Decks and offer are left unchecked when no run is on, since `BuyNewGame` replaces them.
    if (!bought) return;
    if (!AllResolve(playerDeck)) {
        Log::Warning("[ASCENSION] A run card no longer exists: the run ends");
        phaseSave.reset();
        bought = false;
        SetDirty();
        return;
    }
    // Offer and opponent deck are cleared together whichever of them failed, so the next match
    // never mixes old and new parts.
    if (!AllResolve(opponentDeck) || !OfferResolves(*this, phaseSave.get())) {
        Log::Warning("[ASCENSION] The next match names a card or perk that no longer exists: it is built anew");
        phaseSave.reset();
        opponentDeck.clear();
        SetDirty();
    }
}

void AscensionSave::SetIsUnlocked(bool unlocked) {
    isUnlocked = unlocked;
    SetDirty();
}

void AscensionSave::SetPoints(int value) {
    points = value;
    SetDirty();
}

void AscensionSave::SetOpponentDeck(std::vector<Data::AscensionCardData> deck) {
    opponentDeck = std::move(deck);
    SetDirty();
}

void AscensionSave::SetPhaseSave(std::unique_ptr<Phases::Save::PhaseSave> phase) {
    phaseSave = std::move(phase);
    SetDirty();
}

std::vector<Perks::Perk*> AscensionSave::Perks() const {
    std::vector<Perks::Perk*> resolved;
    for (const auto& perk : perks) resolved.push_back(perk.Value());
    return resolved;
}

// The order of taking decides: if the first and third perks both suit the card, the first is
// returned. Perks that resolve to nothing are skipped.
const Perks::Perk* AscensionSave::PerkFor(const Data::AscensionCardData& card) const {
    if (!card.isPlayer) return nullptr;
    for (const Perks::Perk* perk : Perks())
        if (perk && perk->IsForThisCard(card)) return perk;
    return nullptr;
}

bool AscensionSave::GameCompleted() const {
    const auto* settings = GameDesign::AscensionSettings<Data::AscensionSettings>();
    // With 3 matches, indexes 0 to 2 are still open and the third `PreSaveMatchProgression` makes
    // it 3, so this turns true as the last match starts, not when it ends. Without settings the
    // limit is 0 and any run counts as completed.
    return matchIdx >= (settings ? settings->NumberOfMatches() : 0);
}

void AscensionSave::BuyNewGame(std::vector<Data::AscensionCardData> playerCards) {
    phaseSave.reset();
    firstPurchase = bought = true;
    playerDeck = std::move(playerCards);
    points = matchIdx = 0;
    perks.clear();
    opponentDeck.clear();
    SetDirty();
    // Raised last, so that listeners find the new run complete.
    OnBought.Raise();
}

// Cards are matched by address, not by value, so `oldCards` must point into `playerDeck` itself;
// pointers to equal copies remove nothing. With a deck of A, B, A, a pointer to the last A and a
// new card C, the result is A, B, C. The pointers must not be used afterwards, as the entries have
// moved.
void AscensionSave::SwitchCards(const std::vector<const Data::AscensionCardData*>& oldCards,
                                const std::vector<Data::AscensionCardData>& newCards) {
    std::erase_if(playerDeck, [&](const Data::AscensionCardData& card) {
        return std::ranges::find(oldCards, &card) != oldCards.end();
    });
    playerDeck.insert(playerDeck.end(), newCards.begin(), newCards.end());
    SetDirty();
}

void AscensionSave::AddPerk(const Perks::Perk& perk) {
    perks.push_back(perk.GetSave<Perks::Perk>());
    SetDirty();
}

void AscensionSave::PreSaveMatchProgression() {
    ++matchIdx;
    SetDirty();
}

// Only the flag falls: decks, perks, points and match index stay readable until the next
// `BuyNewGame`, and `firstPurchase` stays set.
void AscensionSave::EndGame() {
    bought = false;
    SetDirty();
}

// The quoted names are the keys in the save, so renaming one loses that value from existing saves.
void AscensionSave::Fields(Archive& archive) {
    SaveData::Fields(archive);
    archive("isUnlocked", isUnlocked);
    archive("firstPurchase", firstPurchase);
    archive("bought", bought);
    archive("playerDeck", playerDeck);
    archive("opponentDeck", opponentDeck);
    archive("perks", perks);
    archive("points", points);
    archive("matchIdx", matchIdx);
    archive("phaseSave", phaseSave);
}

// These strings are written into saves to tell the offer classes apart, so they must stay the same
// even if a class is renamed.
void RegisterSaveTypes() {
    Types::Register<Phases::Save::CardsSwitchPhaseSave>("Ascension.Phases.Save.CardsSwitchPhaseSave");
    Types::Register<Phases::Save::PerkSelectionPhaseSave>("Ascension.Phases.Save.PerkSelectionPhaseSave");
}

}  // namespace Ascension

#include "core/saves/sections/ascension_save.h"

namespace Ascension {

namespace Phases::Save {

void CardsSwitchPhaseSave::Fields(Archive& archive) {
    archive("firstPair", firstPair);
    archive("secondPair", secondPair);
    archive("cardsToSwitch", cardsToSwitch);
}

}  // namespace Phases::Save

namespace {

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

void RegisterSaveTypes() {
    Types::Register<Phases::Save::CardsSwitchPhaseSave>("Ascension.Phases.Save.CardsSwitchPhaseSave");
    Types::Register<Phases::Save::PerkSelectionPhaseSave>("Ascension.Phases.Save.PerkSelectionPhaseSave");
}

}  // namespace Ascension

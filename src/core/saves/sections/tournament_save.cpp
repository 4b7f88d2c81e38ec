#include "core/saves/sections/tournament_save.h"

void CardDeckSave::CheckForNullCards() {
    std::erase_if(cards, [](const SaveScriptable<CardData>& card) { return card.IsNull(); });
}

void TournamentSave::Init() {
    SaveData::Init();
    playerDeck = {};
    if (links.init) links.init(*this);
}

void TournamentSave::Start() {
    tournamentsProgress.RemoveIf([](const auto& tournament, int32_t) { return tournament.IsNull(); });
    playerDeck.CheckForNullCards();
    if (links.start) links.start(*this);
}

void TournamentSave::Fields(Archive& archive) {
    SaveData::Fields(archive);
    archive("tournamentsProgress", tournamentsProgress);
    archive("playerDeck", playerDeck);
    archive("tutorialState", tutorialState);
    archive("prematchTutorialPhase", prematchTutorialPhase);
    archive("abilitiesTutorialDone", abilitiesTutorialDone);
}

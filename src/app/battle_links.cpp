/*
 * Gives the state manager the battle state's type, and the debug settings a function that deals
 * the configured test decks. That function runs later, on demand, and looks up the battle and its
 * settings each time.
 */
#include "app/battle_links.h"

#include <vector>

#include "battle/deck_card_data.h"
#include "battle/state/tournament_battle_settings.h"
#include "battle/state/tournament_battle_state.h"
#include "core/debug/debug_settings.h"
#include "core/states/game_state_manager.h"
#include "platform/log.h"

namespace {

// Keeps the order and any duplicates, and gives every entry the same 0 and null beside its card.
std::vector<TournamentBattle::DeckCardData> Entries(const std::vector<CardData*>& cards) {
    std::vector<TournamentBattle::DeckCardData> deck;
    for (CardData* card : cards) deck.emplace_back(card, 0, nullptr);
    return deck;
}

}  // namespace

void LinkBattle() {
    using TournamentBattle::TournamentBattleState;
    GameStateManager::links.tournamentBattleState = &typeid(TournamentBattleState);
    DebugSettings::links.handTestDecks = [] {
        TournamentBattleState* battle = TournamentBattleState::Instance();
        // Without a running battle there is nobody to take the decks, so the call does nothing.
        if (!battle) return;
        const auto& settings = TournamentBattleState::Settings();
        // A short test deck would leave the debug battle without a hand to play; it starts without test decks.
        if (static_cast<int>(settings.testingPlayerDeck.size()) < settings.deckCards) {
            Log::Warning("There aren't enough cards in player deck!");
            return;
        }
        if (static_cast<int>(settings.testingOpponentDeck.size()) < settings.deckCards) {
            Log::Warning("There aren't enough cards in opponent deck!");
            return;
        }
        // Both lengths are checked before either deck is set, so the battle gets both or neither.
        // With deckCards at 5, decks of 5 and 4 cards log a warning and leave the player's deck
        // untouched too. Longer decks are passed on whole.
        std::vector<TournamentBattle::DeckCardData> player = Entries(settings.testingPlayerDeck);
        std::vector<TournamentBattle::DeckCardData> opponent = Entries(settings.testingOpponentDeck);
        battle->SetPlayerDeck(player, false);
        battle->SetOpponentDeck(opponent, false);
    };
}

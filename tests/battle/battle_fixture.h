#pragma once

#include <string>
#include <vector>

#include "battle/deck_card_data.h"
#include "packs/shop/shop_fixture.h"

namespace TournamentBattle {
class TournamentBattleCard;
class TournamentBattleState;
}  // namespace TournamentBattle

/// The shop's world with a battle built as the game builds it, without art: the battle state, both sides with
/// their piles and three ground slots, cards that are bare pickable boxes, the tutorial driver and its overlay, and
/// the pointer. Decks are given as pure powers (cards without abilities); the tutorial's decks are authored in the
/// design settings as player 20, 40, 30, 35, 35, 35 and opponent 15, 25, 30, 20, 15, 15. Taps go through the
/// pointer, at the cards' places on the screen.
class BattleTest : public ShopTest {
protected:
    using Card = TournamentBattle::TournamentBattleCard;

    void SetUp() override;
    void TearDown() override;

    /// Opens the world with the battle tutorial at `stage` (0 Basics, 1 Abilities, 2 Completed).
    void OpenBattle(int stage = 2);
    /// Hands the decks over unshuffled and enters the battle; waits until both grounds are dealt.
    void StartBattle(std::vector<TournamentBattle::DeckCardData> player,
                     std::vector<TournamentBattle::DeckCardData> opponent);
    static std::vector<TournamentBattle::DeckCardData> Deck(const std::vector<int>& powers);
    static std::vector<TournamentBattle::DeckCardData> TutorialDeck(bool player);

    void TapCard(const Card& card);
    Card* PlayerSlot(int slot) const;
    Card* OpponentSlot(int slot) const;
    std::string PhaseName() const;

    TournamentBattle::TournamentBattleState* battle = nullptr;
};

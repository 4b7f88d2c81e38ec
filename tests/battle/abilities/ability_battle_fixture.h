#pragma once

#include <string>
#include <vector>

#include "engine/scene/ref.h"
#include "support/game_shaders.h"
#include "support/paths.h"
#include "support/world_fixture.h"

namespace TournamentBattle {
class TournamentBattleAbility;
class TournamentBattleCard;
class TournamentBattleState;
}  // namespace TournamentBattle

/// A battle on the shipped catalogue, abilities and art included (beside the pure-power battle of `BattleTest`), built
/// as the game builds its board with its effect pools and card details, and played up to the player's first turn, where
/// the player's phase waits for taps and nothing else moves: the ground of each side holds the first three cards of its
/// deck, in slot order. Each test picks the decks by ability names and acts on the cards with the real behaviours, on
/// the battle state, as the phases do.
class AbilityBattleTest : public WorldTest {
protected:
    using Card = TournamentBattle::TournamentBattleCard;

    GameShaders shaders;
    TempFolder data;

    void SetUp() override;
    void TearDown() override;

    /// Starts a battle whose decks hold one catalogue card of each named ability, in order, and plays it to the
    /// player's first turn.
    void StartBattle(const std::vector<std::string>& player, const std::vector<std::string>& opponent);

public:
    static const TournamentBattle::TournamentBattleAbility& Ability(const std::string& name);
    Card& Player(int slot) const;
    Card& Opponent(int slot) const;

protected:
    /// Gives the card exactly that power, through a heal or a hit without its modifier's say.
    static void SetPower(Card& card, int power);
    /// Runs the routine on the battle state as the phases do, and the frames until it has ended.
    void Run(Routine routine, float seconds = 6);
    /// The card, held since before it may have gone, still sits in a slot.
    static bool OnBoard(const Ref<Card>& card);

    TournamentBattle::TournamentBattleState* battle = nullptr;
};

/*
 * Builds a complete tournament battle in a test world and steps it frame by frame. SetUp makes the
 * save and catalogue objects first, then the board, and keeps the battle state in `battle`, which
 * the instance helpers work through. StartBattle turns ability names into decks and plays on to
 * the player's attack phase, so it has to come before Player or Opponent, which read the slots of
 * the running battle. Run then drives one routine on that state until it ends or its time is up.
 */
#include "battle/abilities/ability_battle_fixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "app/battle_links.h"
#include "app/collection_links.h"
#include "app/game.h"
#include "battle/abilities/battle_effects.h"
#include "battle/abilities/battle_queries.h"
#include "battle/abilities/tournament_battle_ability.h"
#include "battle/board/battle_board_view.h"
#include "battle/board/tournament_battle_actor.h"
#include "battle/board/tournament_battle_card.h"
#include "battle/board/tournament_battle_ground.h"
#include "battle/card_details/card_infos_view.h"
#include "battle/deck_card_data.h"
#include "battle/phases/player_attack_phase.h"
#include "battle/state/tournament_battle_state.h"
#include "collection/catalogue/card_data.h"
#include "collection/catalogue/scriptable_db.h"
#include "core/camera/camera_manager.h"
#include "core/saves/save_load_manager.h"
#include "core/saves/scriptable_save_manager.h"
#include "core/saves/sections/tournament_save.h"
#include "core/services/random/random.h"
#include "core/states/game_state_manager.h"
#include "engine/data/resources.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "support/paths.h"

using namespace TournamentBattle;

namespace {

/// The first catalogue card, in path order, that carries the ability.
CardData* CardWith(const std::string& ability) {
    for (CardData* card : Resources::LoadAll<CardData>("ScriptableData/Cards"))
        if (card->ability && card->ability->displayName == ability) return card;
    // A name that matches no card fails the test here, so no null card gets into a deck.
    throw std::invalid_argument("No card has " + ability);
}

std::vector<DeckCardData> Deck(const std::vector<std::string>& abilities) {
    std::vector<DeckCardData> deck;
    for (const std::string& ability : abilities) deck.emplace_back(CardWith(ability), 0, nullptr);
    return deck;
}

}  // namespace

void AbilityBattleTest::SetUp() {
    RegisterGameTypes();
    UseAssets(BakedAssetsPath());
    LinkCollectionRules();
    LinkBattle();
    // A fixed seed makes the random picks and chances repeat from run to run.
    Random::Seed(29);
    SaveLoadManager::Configure(data.Path(), "test-password15");
    // This build is separate because the lines after it already need the SaveLoadManager instance,
    // to mark the tutorials as done before the board exists.
    world.Build([] {
        Object::Create("Registry").Add<ScriptableSaveManager>();
        Object::Create("Card Database").Add<ScriptableDB>();
        Object::Create("SaveLoadManager").Add<SaveLoadManager>();
    });
    // The battles here are past every tutorial, so no hint stops them.
    TournamentSave& tournaments = SaveLoadManager::Instance().tournamentsSave;
    tournaments.SetTutorialState(TournamentSave::BattleTutorial::Completed);
    for (TournamentBattleAbility* ability : Resources::LoadAll<TournamentBattleAbility>("ScriptableData/Abilities"))
        tournaments.AbilityTutorialCompleted(*ability);
    world.Build([this] {
        Scene& scene = world.ActiveScene();
        Object& managers = Object::Create("Managers");
        managers.Add<CameraManager>().mainCamera = &Object::Create("Main Camera").Add<Camera>();
        managers.Add<GameStateManager>();
        BuildBattleBoard(scene);
        BuildCardDetails(scene);
        BattleEffects::Build(scene);
    });
    battle = TournamentBattleState::Instance();
    // The state puts itself away when it starts; it is entered from the next frame on, as the game enters it.
    RunFrames(2);
}

// The authored objects stay until the next test clears them: the world, which goes after this, still returns its
// cards' effects to their pools as it destroys them.
void AbilityBattleTest::TearDown() {}

void AbilityBattleTest::StartBattle(const std::vector<std::string>& player, const std::vector<std::string>& opponent) {
    std::vector<DeckCardData> mine = Deck(player), theirs = Deck(opponent);
    battle->SetPlayerDeck(mine, false);
    battle->SetOpponentDeck(theirs, false);
    // The player's phase says when it waits for taps: the turn's before-attack abilities are over by then.
    bool waiting = false;
    // Added before the state is entered, so the event cannot be missed.
    Phases::PlayerAttackPhase::OnStart.Add(this, [&waiting] { waiting = true; });
    GameStateManager::SetState<TournamentBattleState>(true);
    // At 60 frames a second this allows 30 seconds, or 1800 frames.
    for (int frame = 0; frame < 60 * 30 && !waiting; ++frame) world.RunFrame();
    // The listener holds a reference to the local `waiting`, so it has to go before the function
    // returns, and before the ASSERT, which returns early when it fails.
    Phases::PlayerAttackPhase::OnStart.RemoveAll(this);
    ASSERT_TRUE(waiting) << "the battle never reached the player's turn";
}

// The name is the asset's path below the abilities folder, whereas CardWith compares the
// displayName.
const TournamentBattleAbility& AbilityBattleTest::Ability(const std::string& name) {
    return *Resources::Load<TournamentBattleAbility>("ScriptableData/Abilities/" + name);
}

// The card is looked up in its slot on each call, so after a death or a refill the same slot
// number may throw or give another card. Hold a Ref to follow one card.
AbilityBattleTest::Card& AbilityBattleTest::Player(int slot) const {
    Card* card = battle->Player->Ground->CardAt(slot);
    if (!card) throw std::out_of_range("No player card in slot " + std::to_string(slot));
    return *card;
}

AbilityBattleTest::Card& AbilityBattleTest::Opponent(int slot) const {
    Card* card = battle->Opponent->Ground->CardAt(slot);
    if (!card) throw std::out_of_range("No opponent card in slot " + std::to_string(slot));
    return *card;
}

// One hit may take off less than asked, so the lowering repeats until the power fits. With a
// multiplier of 0.8, going from 100 to 89 first removes 9 of the 11, then the last 2.
void AbilityBattleTest::SetPower(Card& card, int power) {
    if (card.Power() < power) card.AddPower(power - card.Power());
    while (card.Power() > power) card.RemovePower(card.Power() - power, false);
}

void AbilityBattleTest::Run(Routine routine, float seconds) {
    const RoutineHandle running = battle->StartRoutine(std::move(routine));
    for (int frame = 0; frame < static_cast<int>(seconds * 60) && running.IsRunning(); ++frame) world.RunFrame();
    // A failed ASSERT leaves only this helper: the calling test goes on with the routine
    // unfinished.
    ASSERT_FALSE(running.IsRunning()) << "the routine took more than " << seconds << " s";
}

bool AbilityBattleTest::OnBoard(const Ref<Card>& card) { return BattleQueries::OnBoard(card); }

/*
 * Tests the ascension mode in three layers: its authored settings and saved run, the manager that
 * plays matches, and the screen that shows a win. The base fixture writes a small set of data
 * files and wakes a world on them, so the expected numbers follow from the JSON in SetUp. Tests of
 * persistence drop that world and wake another, then read the run back from what was stored. The
 * manager's fixture adds the states a match passes through but no board, so the tests raise battle
 * results themselves. The screen's fixture builds the real interface and steps it frame by frame.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "battle/state/tournament_battle_state.h"
#include "collection/catalogue/card_data.h"
#include "collection/catalogue/card_rarity_data.h"
#include "collection/currencies/currency.h"
#include "collection/rewards/reward.h"
#include "core/remote/dvr.h"
#include "core/saves/save_load_manager.h"
#include "core/saves/sections/player_save.h"
#include "core/states/game_state_manager.h"
#include "engine/scene/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "liveops/feature_world.h"
#include "modes/ascension/ascension_manager.h"
#include "modes/ascension/ascension_settings.h"
#include "modes/ascension/perks.h"
#include "modes/ascension/prematch_phases.h"
#include "modes/ascension/ui/ascension_ui.h"
#include "modes/ascension/ui/ascension_ui_view.h"
#include "modes/ascension/ui/main_ui_module.h"
#include "support/game_shaders.h"
#include "support/paths.h"
#include "support/ui_fixture.h"

namespace {

using namespace Ascension;
using Data::AscensionCardData;

class AscensionDataTest : public FeatureWorldTest {
protected:
    // Writes every file before Wake, so that whatever is loaded while the world wakes finds its
    // data.
    void SetUp() override {
        FeatureWorldTest::SetUp();
        Write("ScriptableData/GameDesign",
              R"({"type": "GameDesign", "ascensionSettings": "ScriptableData/Design/Ascension"})");
        // Many expectations rest on these numbers: the victory points add up to 120, and the
        // chests are deliberately out of ascending order at 100, 300, 200. Changing a price, range
        // or threshold changes the worked results in the tests below.
        Write("ScriptableData/Design/Ascension", R"({"type": "AscensionSettings", "currencyAmount": 40,
            "pointsIcon": "images/ui/icon_star", "chestIcon": "images/ascension/chest_gold_closed",
            "rewardGemsRange": {"min": 100, "max": 200}, "rewardsPricesGems": [
                {"reward": {"type": "PlainReward", "text": "Box", "amount": 1}, "gemsPrice": 100},
                {"reward": {"type": "PlainReward", "text": "Pack", "amount": 2}, "gemsPrice": 20},
                {"reward": {"type": "PlainReward", "text": "Chest", "amount": 3}, "gemsPrice": 200}],
            "chestsSettings": [{"availableAtPoints": 100}, {"availableAtPoints": 300}, {"availableAtPoints": 200}],
            "matchSettings": [
                {"prematchPhase": {"type": "PerkSelectionPhase", "abilitiesAccepted": ["ScriptableData/Abilities/Burn"]},
                 "victoryPoints": 50, "opponentDeckPwrRange": {"min": 80, "max": 120}},
                {"prematchPhase": {"type": "CardsSwitchPhase", "cardsToSwitch": [{}]}, "victoryPoints": 70}]})");
        Write("ScriptableData/Abilities/Burn", R"({"type": "TournamentBattleAbility", "guid": "ability-burn"})");
        Write("ScriptableData/Cards/Tuffet", R"({"type": "CardData", "guid": "card-tuffet", "baseRealPower": 95,
            "ability": "ScriptableData/Abilities/Burn"})");
        Write("ScriptableData/Ascension/Perks/Sharp", R"({"type": "PowerPerk", "guid": "perk-sharp",
            "affectedAbility": "ScriptableData/Abilities/Burn", "powerIncreasePercent": 10})");
        Write("ScriptableData/Ascension/Perks/Sharper", R"({"type": "PowerPerk", "guid": "perk-sharper",
            "affectedAbility": "ScriptableData/Abilities/Burn", "powerIncreasePercent": 50})");
        // Points into the save of the world just woken. Once a test resets the world it has to use
        // the reference from the next Wake instead.
        save = &Wake().ascensionSave;
    }

    void TearDown() override {
        // The event is static and the listener belongs to this fixture, so it has to be removed
        // before the fixture goes.
        AscensionSave::OnBought.RemoveAll(this);
        FeatureWorldTest::TearDown();
    }

    static const Data::AscensionSettings& Settings() {
        return *Resources::Load<Data::AscensionSettings>("ScriptableData/Design/Ascension");
    }
    // Tests compare this card, and the perks below, by address, so loading the same path again has
    // to give the same object.
    static CardData& Tuffet() { return *Resources::Load<CardData>("ScriptableData/Cards/Tuffet"); }
    static Perks::Perk& Perk(const std::string& name) {
        return *Resources::Load<Perks::Perk>("ScriptableData/Ascension/Perks/" + name);
    }

    AscensionSave* save = nullptr;
};

TEST_F(AscensionDataTest, TheSettingsLoadTheirMatchesWithTheirOffers) {
    const auto& settings = Settings();
    ASSERT_EQ(settings.NumberOfMatches(), 2);
    EXPECT_EQ(settings.TotalPoints(), 120);
    EXPECT_EQ(settings.CurrencyAmount(), 40);
    // The JSON does not set this, so 2 is the value the settings have by default.
    EXPECT_EQ(settings.MaxAbilityRepetitions(), 2);
    EXPECT_EQ(settings.matchSettings[0].OpponentDeckPowerRange().max, 120);
    auto* perks = dynamic_cast<Phases::PerkSelectionPhase*>(settings.matchSettings[0].PrematchPhase());
    ASSERT_NE(perks, nullptr);
    EXPECT_EQ(perks->abilitiesAccepted.size(), 1u);
    EXPECT_NE(dynamic_cast<Phases::CardsSwitchPhase*>(settings.matchSettings[1].PrematchPhase()), nullptr);
}

TEST_F(AscensionDataTest, TheChestStageIsTheLastOpenOneInAuthoredOrder) {
    // 99 is below the lowest threshold of 100, so no stage is open and a default one comes back.
    EXPECT_EQ(Settings().GetChestSettings(99), Ascendion::UI::ChestSettings{});
    // At 250 the stages for 100 and 200 are open, while the one for 300 between them is not; the
    // search must go on past it.
    EXPECT_EQ(Settings().GetChestSettings(250).AvailableAtPoints(), 200) << "not the highest threshold";
    EXPECT_EQ(Settings().GetChestSettings(150).AvailableAtPoints(), 100);
}

TEST_F(AscensionDataTest, TheFinalRewardPaysAShareAsGemsAndBuysWhatTheRestAffordsOnce) {
    // 72 of 120 points is 0.6 of the range: a budget of 160, 48 of it as gems and 112 for priced rewards, which buy
    // either the box (leaving 12) or the pack (leaving 92), after which the other is out of reach.
    for (int run = 0; run < 20; ++run) {
        const auto rewards = Settings().GetRewards(72);
        ASSERT_EQ(rewards.size(), 2u);
        EXPECT_EQ(rewards[0]->Amount(), 48);
        // The amounts double as names here: 1 is the box, 2 the pack and 3 the chest, whose price
        // of 200 is beyond any budget left after the gems.
        const int bought = rewards[1]->Amount();
        EXPECT_TRUE(bought == 1 || bought == 2) << bought;
    }
    const auto least = Settings().GetRewards(0);
    // The budget is the range's minimum of 100. The pack costs 20 and leaves 50, which would pay
    // for another pack, but each reward is bought at most once.
    ASSERT_EQ(least.size(), 2u) << "no points: 30 gems, and the 70 left buy only the pack";
    EXPECT_EQ(least[0]->Amount(), 30);
    EXPECT_EQ(least[1]->Amount(), 2);
}

TEST_F(AscensionDataTest, ANegativeRemoteUnlockLevelFallsBackToSix) {
    // Zero is a valid level and is kept; only the negative value is replaced.
    for (auto [remote, level] : {std::pair{-1, 6}, {0, 0}, {4, 4}}) {
        DVR::AscensionUnlockCohorix().SetValue(remote);
        EXPECT_EQ(Data::AscensionSettings::UnlockLevel(), level) << remote;
    }
    // The loop left the remote value at 4, so level 4 just reaches it. Once the mode is unlocked
    // the same call says no, since there is nothing left to unlock.
    EXPECT_TRUE(Data::AscensionSettings::CanBeUnlocked(4));
    save->SetIsUnlocked(true);
    EXPECT_FALSE(Data::AscensionSettings::CanBeUnlocked(4));
}

TEST_F(AscensionDataTest, APlayerCardsCopyTakesTheFirstPerkForItsAbilityAndTheAuthoredCardStays) {
    // The two entries differ only in the last argument, which marks the player's own card.
    save->BuyNewGame({AscensionCardData(Tuffet(), 95, true), AscensionCardData(Tuffet(), 95, false)});
    // Both perks affect the same ability, so their order decides. Had the second applied instead,
    // the power would be 95 + ceil(47.5) = 143.
    save->AddPerk(Perk("Sharp"));
    save->AddPerk(Perk("Sharper"));
    EXPECT_EQ(save->PlayerDeck()[0].CardData()->BaseRealPower(), 105) << "95 + ceil(9.5)";
    EXPECT_EQ(save->PlayerDeck()[1].CardData()->BaseRealPower(), 95) << "an opponent card takes no perk";
    // The perk changed a copy; were the loaded card itself altered, every other deck using it
    // would change too.
    EXPECT_EQ(Tuffet().BaseRealPower(), 95);
}

TEST_F(AscensionDataTest, ARunAndItsPendingCardSwitchComeBackAfterARestart) {
    int bought = 0;
    AscensionSave::OnBought.Add(this, [&] { ++bought; });
    save->BuyNewGame({AscensionCardData(Tuffet(), 60, true), AscensionCardData(Tuffet(), 70, true)});
    // Takes out the card of 60 and adds the one of 80 at the end, so the deck becomes 70, 80.
    save->SwitchCards({&save->PlayerDeck()[0]}, {AscensionCardData(Tuffet(), 80, true)});
    auto offer = std::make_unique<Phases::Save::CardsSwitchPhaseSave>();
    // The front of the deck is now the card of 70, and the offer stores a copy of it, not a
    // pointer.
    offer->cardsToSwitch = {save->PlayerDeck()[0]};
    offer->firstPair = {AscensionCardData(Tuffet(), 90, true)};
    save->SetPhaseSave(std::move(offer));
    save->AddPerk(Perk("Sharp"));
    // Moves the run on by one match, which is why the index reads 1 after the restart.
    save->PreSaveMatchProgression();
    EXPECT_EQ(bought, 1);
    // One frame passes between the last change and the loss of the world; everything read below
    // comes from what was stored by then.
    RunFrames(1);

    // The old world has to be gone before Wake makes another, otherwise the test would not be
    // reading a restored run.
    world.reset();
    AscensionSave& restarted = Wake().ascensionSave;
    EXPECT_TRUE(restarted.Bought());
    EXPECT_TRUE(restarted.FirstPurchaseDone());
    EXPECT_EQ(restarted.MatchIdx(), 1);
    EXPECT_FALSE(restarted.GameCompleted());
    ASSERT_EQ(restarted.PlayerDeck().size(), 2u);
    EXPECT_EQ(restarted.PlayerDeck()[0].RealPower(), 70);
    EXPECT_EQ(restarted.PlayerDeck()[1].RealPower(), 80);
    auto* pending = dynamic_cast<Phases::Save::CardsSwitchPhaseSave*>(restarted.PhaseSave());
    ASSERT_NE(pending, nullptr);
    ASSERT_EQ(pending->cardsToSwitch.size(), 1u);
    EXPECT_EQ(pending->cardsToSwitch.front(), restarted.PlayerDeck().front()) << "an equal copy, not the same object";
    EXPECT_NE(&pending->cardsToSwitch.front(), &restarted.PlayerDeck().front());
    EXPECT_EQ(pending->firstPair.front().RealPower(), 90);
    EXPECT_THAT(restarted.Perks(), ::testing::ElementsAre(&Perk("Sharp")));
    // The second of two matches: the index reaches the number of matches and the run counts as
    // completed, though it stays bought until EndGame.
    restarted.PreSaveMatchProgression();
    EXPECT_TRUE(restarted.GameCompleted());
    restarted.EndGame();
    EXPECT_FALSE(restarted.Bought());
}

// An authored card or perk removed by an update: the perk is dropped from the run, and a run deck holding the card
// can no longer be played, so the run ends; the mode stays unlocked.
TEST_F(AscensionDataTest, WhatAnUpdateRemovedDropsThePerkAndEndsTheRunThatHeldTheCard) {
    save->SetIsUnlocked(true);
    save->BuyNewGame({AscensionCardData(Tuffet(), 60, true)});
    save->AddPerk(Perk("Sharp"));
    // Written straight into the list, because AddPerk needs a loaded perk and no file has this
    // guid.
    save->perks.emplace_back("perk-removed");
    RunFrames(1);
    world.reset();
    AscensionSave& kept = Wake().ascensionSave;
    // The missing perk alone does not end the run; it is left out of the perks, and Sharp remains.
    EXPECT_TRUE(kept.Bought()) << "every card of the run still exists";
    EXPECT_THAT(kept.Perks(), ::testing::ElementsAre(&Perk("Sharp")));

    // Gives the only card in the deck a guid that no card has, as if its file had been removed
    // after the run was saved.
    kept.playerDeck.front().cardData = SaveScriptable<CardData>("card-removed");
    // A pending phase is stored as well, so the check below can tell that ending the run also
    // cleared it.
    kept.SetPhaseSave(std::make_unique<Phases::Save::PerkSelectionPhaseSave>());
    RunFrames(1);
    world.reset();
    AscensionSave& ended = Wake().ascensionSave;
    EXPECT_FALSE(ended.Bought());
    EXPECT_EQ(ended.PhaseSave(), nullptr);
    EXPECT_TRUE(ended.IsUnlocked());
}

/// Where a match returns to.
class HomeStand final : public GameState {};

/// The manager in a world with the battle's state but no board: a match hands its decks over and waits for a result.
class AscensionManagerTest : public AscensionDataTest {
protected:
    void SetUp() override {
        AscensionDataTest::SetUp();
        // Writes one file per currency; for Gem the pieces join into type "Gem" and guid
        // "currency-Gem".
        for (const char* kind : {"Money", "Gem"})
            Write(std::string("ScriptableData/Currencies/") + kind,
                  std::string(R"({"type": ")") + kind + R"(", "guid": "currency-)" + kind + "\"}");
        Write("ScriptableData/Rarities/Common", R"({"type": "CardRarityData", "guid": "rarity-common"})");
        // The state manager, a state to return to, the battle state and the ascension manager are
        // the whole scene. The manager is reached through Instance(), so it must be built before a
        // test calls Manager().
        world->Build([] {
            Object::Create("State Managers").Add<GameStateManager>();
            Object::Create("Home").Add<HomeStand>();
            Object::Create("Battle").Add<TournamentBattle::TournamentBattleState>();
            Object::Create("Ascension").Add<AscensionManager>();
        });
        RunFrames(1);
    }
    static AscensionManager& Manager() { return *AscensionManager::Instance(); }
};

// The opponent deck comes before the offer: with too few cards for an opponent no offer is left pending without one.
TEST_F(AscensionManagerTest, AMatchWhoseOpponentCannotBeMadeLeavesNoOffer) {
    // One card makes a valid run for the player but gives too little to build an opponent from.
    save->BuyNewGame({AscensionCardData(Tuffet(), 60, true)});
    EXPECT_THROW(Manager().BuildNextMatch(), std::runtime_error);
    EXPECT_EQ(save->PhaseSave(), nullptr);
    EXPECT_TRUE(save->OpponentDeck().empty());
}

// Pairs a battle result with the points it should add.
struct ResultCase {
    TournamentBattle::BattleMatchResult result;
    int points;
};

// A match counts from its start; only a win scores, with the points of the match just played.
TEST_F(AscensionManagerTest, OnlyAWinScoresAndEveryResultMovesOn) {
    using TournamentBattle::BattleMatchResult;
    save->BuyNewGame({AscensionCardData(Tuffet(), 60, true)});
    std::vector<int> heard;
    AscensionManager::OnBattleResult.Add(this, [&](int points) { heard.push_back(points); });
    for (const auto& [result, points] :
         {ResultCase{BattleMatchResult::Draw, 0}, ResultCase{BattleMatchResult::Win, 70}}) {
        const int before = save->Points();
        Manager().StartMatch();
        EXPECT_EQ(GameStateManager::State(), TournamentBattle::TournamentBattleState::Instance());
        // Raised twice on purpose: the second result comes after the match has been scored and
        // must add nothing, neither points nor another entry in heard.
        TournamentBattle::TournamentBattleState::OnBattleResult.Raise(result);
        TournamentBattle::TournamentBattleState::OnBattleResult.Raise(result);
        EXPECT_EQ(save->Points() - before, points) << "scored once, for the match just played";
        // Leaves the battle so that the next StartMatch has to enter it again.
        GameStateManager::SetState<HomeStand>(true);
    }
    // The draw is announced too, with 0 points, and the win brings the 70 of the second match, not
    // the 50 of the first.
    EXPECT_THAT(heard, ::testing::ElementsAre(0, 70));
    EXPECT_TRUE(save->GameCompleted());
    // The listener writes to a local vector, so it has to be removed before the test returns;
    // TearDown clears only OnBought.
    AscensionManager::OnBattleResult.RemoveAll(this);
}

// The first run is free; the next one costs its price. A switch restored from the save matches the deck by card.
TEST_F(AscensionManagerTest, TheFirstRunIsFreeAndARestoredSwitchMatchesByCard) {
    // The only card here with a rarity, so a base deck of one Common card can be filled only by
    // this one.
    Write("ScriptableData/Cards/Pip", R"({"type": "CardData", "guid": "card-pip", "baseRealPower": 20,
        "rarity": "ScriptableData/Rarities/Common"})");
    // The JSON sets neither the base deck nor the currency, so they are filled in on the loaded
    // object, which the manager reads as well.
    auto& settings = const_cast<Data::AscensionSettings&>(Settings());
    settings.baseDeck.Set(Resources::Load<CardRarityData>("ScriptableData/Rarities/Common"), 1);
    settings.currency = Resources::Load<Currency>("ScriptableData/Currencies/Gem");
    PlayerSave& player = SaveLoadManager::Instance().playerSave;
    player.SetCurrency(*settings.currency, 100, true);
    Manager().BuyNewGame(true);
    // The free run leaves all 100; the paid one below takes the authored price of 40 and leaves
    // 60.
    EXPECT_EQ(player.GetCurrency(*settings.currency), 100);
    Manager().BuyNewGame(false);
    EXPECT_EQ(player.GetCurrency(*settings.currency), 60);
    ASSERT_EQ(save->PlayerDeck().size(), 1u);

    // A copy, so its address differs from the deck's entry just as it would after a restart; a
    // match by address would find nothing to switch.
    const AscensionCardData restored = save->PlayerDeck().front();
    Manager().SwitchCards({restored}, {AscensionCardData(Tuffet(), 99, true)});
    ASSERT_EQ(save->PlayerDeck().size(), 1u);
    EXPECT_EQ(save->PlayerDeck().front().SavedCardData(), &Tuffet());
}

/// The ascension screen as the game builds it, over the settings above, with a run under way.
class AscensionScreenTest : public AscensionDataTest {
protected:
    // The pictures are linked and the interface passes set up before the screen is built, and one
    // frame runs before its modules are searched.
    void SetUp() override {
        AscensionDataTest::SetUp();
        assets.LinkBakedPictures();
        RunUiPasses(*world, this);
        world->Build([this] { screen = &UI::BuildAscensionUI(world->ActiveScene()); });
        RunFrames(1);
        // Finds the main module by its type, so the order of the modules does not matter; main
        // stays null if there is none.
        for (const auto& module : screen->modules)
            if (auto* found = dynamic_cast<UI::MainUIModule*>(module.Get())) main = found;
    }

    // Declared first of the members, so it outlives the screen's materials.
    GameShaders shaders;
    UI::AscensionUI* screen = nullptr;
    UI::MainUIModule* main = nullptr;
};

// After a won match the points fly into the bar one by one; the "+N" stays until the last has landed, and only
// then, once it has faded, may the next match be played.
TEST_F(AscensionScreenTest, AWinsGainStaysUntilItsLastPointLandsAndPlayWaitsForIt) {
    // Fills the save directly as it stands after a won match: one match played, and 53 points that
    // already include the gain of 3.
    save->bought = true;
    save->playerDeck.assign(6, AscensionCardData(Tuffet(), 60, true));
    save->matchIdx = 1;
    save->points = 53;
    // Raised before the screen opens, so the screen has to remember the gain: 53 less 3 is the 50
    // the bar starts from.
    AscensionManager::OnBattleResult.Raise(3);
    screen->Open();
    RunFrames(1);
    EXPECT_EQ(main->pointsAmountTxt->Text(), "50/120") << "the bar starts at the points before the match";
    EXPECT_EQ(main->scorePointsAnimTxt->Text(), "+3");

    // Steps one frame at a time to stop on the very frame the last point lands. The limit is ten
    // seconds of frames, after which the assertion below fails.
    int frames = 0;
    while (main->pointsAmountTxt->Text() != "53/120" && frames++ < 10 * VirtualClock::FramesPerSecond) RunFrames(1);
    ASSERT_EQ(main->pointsAmountTxt->Text(), "53/120") << "every point lands";
    EXPECT_GT(frames, VirtualClock::FramesPerSecond * 2) << "the points wait their turn before they fly";
    EXPECT_EQ(main->scorePointsAnimTxt->color.a, 1) << "the gain is still shown as the last point lands";
    EXPECT_FALSE(main->playBtn->IsInteractable());
    // The multiplication comes first because 4 / 10 in whole numbers is 0. At 0.4 s after the last
    // point the gain is still fully visible, and 0.7 s later, 1.1 s in all, it is gone.
    RunFrames(VirtualClock::FramesPerSecond * 4 / 10);
    EXPECT_EQ(main->scorePointsAnimTxt->color.a, 1);
    RunFrames(VirtualClock::FramesPerSecond * 7 / 10);
    EXPECT_EQ(main->scorePointsAnimTxt->color.a, 0) << "half a second after the last point it has faded";
    EXPECT_TRUE(main->playBtn->IsInteractable());
}

}  // namespace

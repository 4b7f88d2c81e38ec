/*
 * Checks the getters, setters and events of the player and settings sections. Tests on the store
 * fixture wake a whole store, so they also see the values of a new save and what loading does; the
 * plain tests make the sections on the stack and look only at their dirty flags and events. The
 * player section reaches the rest of the game through the static hooks in `PlayerSave::links`,
 * which a test sets before the wake and the fixture clears afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/saves/save_fixture.h"
#include "core/saves/sections/player_save.h"
#include "core/saves/sections/settings_save.h"

namespace {

// Empty types that serve only as keys through their `typeid`. The hook in the lookup test knows
// the first and answers null for the second.
struct GemKind {};
struct TicketKind {};

}  // namespace

using PlayerSaveTest = SaveStoreTest;

TEST_F(PlayerSaveTest, ANewSaveStartsWithMoneyTheBuildVersionAndTheFirstInterstitialDelay) {
    // The hooks have to be in place before `Wake()`, because a new section takes its first values
    // from them while it is being set up.
    PlayerSave::links.buildVersion = [] { return std::string("2.0.0 (61)"); };
    PlayerSave::links.firstInterstitialDelay = [] { return 90; };
    PlayerSave& player = Wake().playerSave;

    // A new save starts at the newest version, so no migration step runs and no update line is
    // logged.
    EXPECT_EQ(player.version, 2);
    EXPECT_EQ(player.GetCurrency(Money()), 75);
    EXPECT_EQ(player.GetCurrency(Gem()), 0);
    EXPECT_TRUE(player.Currencies().Contains(Gem().GetSave<Currency>()));
    EXPECT_EQ(player.LastRewardBuildVersion(), "2.0.0 (61)");
    EXPECT_EQ(player.timeToStartInterstitialAds, 90.f);
    EXPECT_EQ(player.GetGameLoopPhase(), GameLoopPhase::Home);
    EXPECT_EQ(player.Level(), 0);
    EXPECT_FALSE(log.Has("updated from version"));
}

TEST_F(PlayerSaveTest, AnEmptyRewardBuildVersionReadsAsTheFirstOneWithoutMarkingTheSection) {
    WriteSave("PlayerData.dat", R"({"version":2,"lastRewardBuildVersion":""})");
    PlayerSave& player = Wake().playerSave;
    // The getter answers with the fallback without storing it, so reading causes no write.
    EXPECT_EQ(player.LastRewardBuildVersion(), "1.2.1 (43)");
    EXPECT_FALSE(player.Dirty());
}

TEST_F(PlayerSaveTest, CurrenciesAreLookedUpByObjectOrByKind) {
    // The lambda captures the fixture but is kept in a static hook, so it must not outlive the
    // test; `TearDown` clears it.
    PlayerSave::links.currencyOfKind = [this](std::type_index kind) -> const SavableScriptableObject* {
        return kind == typeid(GemKind) ? &Gem() : nullptr;
    };
    PlayerSave& player = Wake().playerSave;
    player.SetCurrency(Gem(), 30, false);

    EXPECT_EQ(player.GetCurrency<GemKind>(), 30);
    EXPECT_TRUE(player.HasCurrency<GemKind>(30));
    EXPECT_FALSE(player.HasCurrency<GemKind>(31));
    EXPECT_EQ(player.GetCurrency<TicketKind>(), -1) << "no currency of that kind";
    EXPECT_FALSE(player.HasCurrency<TicketKind>(0));

    // A reference made from a guid alone, with no entry in the section. Its balance reads as 0,
    // while a kind that can't be resolved reads as -1.
    const PlayerSave::CurrencyRef unowned("currency-unowned");
    EXPECT_EQ(player.GetCurrency(unowned), 0);
    EXPECT_FALSE(player.HasCurrency(unowned, 0)) << "no entry is not a zero balance";
}

TEST_F(PlayerSaveTest, ExperienceLevelsUpThroughTheLevelTableAndReportsIt) {
    std::vector<int> reported;
    // The hook changes both values in place: it takes the price of one level off the experience
    // and returns whether a level was gained. Here 60 + 70 = 130 pays for one level and leaves 30.
    PlayerSave::links.checkLevelUp = [](int32_t& level, int32_t& experience) {
        if (experience < 100) return false;
        experience -= 100;
        ++level;
        return true;
    };
    PlayerSave::links.levelUpEvent = [&](int32_t level) { reported.push_back(level); };
    PlayerSave& player = Wake().playerSave;
    // A new save is dirty from the start, so the flag is cleared to show that `AddExperience` sets
    // it even when no level is gained.
    player.SetDirty(false);

    EXPECT_FALSE(player.AddExperience(60));
    EXPECT_TRUE(player.Dirty());
    EXPECT_TRUE(player.AddExperience(70));
    EXPECT_EQ(player.Level(), 1);
    EXPECT_EQ(player.Experience(), 30);
    EXPECT_EQ(reported, std::vector<int>{1});
}

TEST(PlayerSave, EveryMutatorMarksTheSectionAsItsRuleSays) {
    struct Case {
        const char* what;
        std::function<void(PlayerSave&, SettingsSave&)> change;
        bool marks;
    };
    const PlayerSave::CurrencyRef gem("currency-gem");
    // `SetGameLoopPhase` compares with the phase it holds and `SetCurrency` obeys its last
    // argument, while the other setters here mark the section. The last case is a getter that
    // marks as well, because asking for an unknown mixer adds an entry for it.
    const Case cases[] = {
        {"the phase it holds", [](PlayerSave& p, SettingsSave&) { p.SetGameLoopPhase(GameLoopPhase::Home); }, false},
        {"another phase", [](PlayerSave& p, SettingsSave&) { p.SetGameLoopPhase(GameLoopPhase::Unpack); }, true},
        {"a quiet balance", [&](PlayerSave& p, SettingsSave&) { p.SetCurrency(gem, 4, false); }, false},
        {"a balance", [&](PlayerSave& p, SettingsSave&) { p.SetCurrency(gem, 4, true); }, true},
        {"no ads off", [](PlayerSave& p, SettingsSave&) { p.SetNoAds(false); }, true},
        {"the spin ticket", [](PlayerSave& p, SettingsSave&) { p.SetFirstLuckySpinTicketReceived(false); }, true},
        {"the spin tutorial", [](PlayerSave& p, SettingsSave&) { p.SetLuckySpinTutorialDone(true); }, true},
        {"the reward build", [](PlayerSave& p, SettingsSave&) { p.UpdateLastRewardBuildVersion(); }, true},
        {"vibration", [](PlayerSave&, SettingsSave& s) { s.SetVibration(false); }, true},
        {"the audio switch", [](PlayerSave&, SettingsSave& s) { s.SetAudioEnabled(false); }, true},
        {"the language", [](PlayerSave&, SettingsSave& s) { s.SetLanguage("es"); }, true},
        {"a volume", [](PlayerSave&, SettingsSave& s) { s.SetVolume("Music", 0.5f); }, true},
        {"a new mixer's volume", [](PlayerSave&, SettingsSave& s) { EXPECT_EQ(s.GetVolume("Sfx"), 1.f); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Sections made by hand start clean, unlike those that a store creates on a first start.
        // Each case gets fresh ones, so no mark carries over.
        PlayerSave player;
        SettingsSave settings;
        c.change(player, settings);
        EXPECT_EQ(player.Dirty() || settings.Dirty(), c.marks);
    }
}

TEST(SettingsSave, AMixerVolumeIsAddedAtFullOnceAndThenRead) {
    SettingsSave settings;
    EXPECT_EQ(settings.GetVolume("Music"), 1.f);
    EXPECT_TRUE(settings.Dirty());
    // Clearing the flag separates the two reads: the first added the entry, the second finds it
    // and changes nothing.
    settings.SetDirty(false);
    EXPECT_EQ(settings.GetVolume("Music"), 1.f);
    EXPECT_FALSE(settings.Dirty());
    EXPECT_EQ(settings.Mixers().Count(), 1u);
}

TEST(PlayerSave, TheTutorialAndNoAdsEventsRaiseOnEveryCall) {
    int tutorials = 0, noAds = 0;
    // The events are static and the handlers capture locals of this test, so both are removed at
    // the end. A failed `EXPECT` doesn't return early, so the removal is still reached.
    PlayerSave::OnTutorialCompleted.Add(&tutorials, [&] { ++tutorials; });
    PlayerSave::OnNoAdsBought.Add(&noAds, [&] { ++noAds; });
    PlayerSave player;
    player.CompleteTutorial();
    player.CompleteTutorial();
    player.SetNoAds(true);
    player.SetNoAds(true);
    player.SetNoAds(false);
    EXPECT_EQ(tutorials, 2);
    // Turning ads off twice raises the event twice, and turning them on again raises nothing.
    EXPECT_EQ(noAds, 2);
    EXPECT_TRUE(player.TutorialCompleted());
    EXPECT_FALSE(player.NoAds());
    PlayerSave::OnTutorialCompleted.RemoveAll(&tutorials);
    PlayerSave::OnNoAdsBought.RemoveAll(&noAds);
}

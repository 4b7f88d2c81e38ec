#include <gtest/gtest.h>

#include "collection/currencies/currency.h"
#include "core/services/audio/audio_service_fixture.h"
#include "core/states/game_state.h"
#include "core/states/game_state_manager.h"
#include "ui/counters/currency_ui.h"
#include "ui/level/player_level_ui.h"
#include "ui/sound/currency_audio_player.h"
#include "ui/sound/player_level_audio_player.h"
#include "ui/sound/states_music_audio_player.h"
#include "ui/sound/transition_ui_audio_player.h"
#include "ui/transitions/transition_ui.h"

namespace {

struct CalmState : GameState {};
struct BusyState : GameState {};
struct QuietState : GameState {};

class SoundPlayersTest : public AudioServiceTest {
protected:
    std::unique_ptr<Audio::Data::AudioData> coinSpawn = Tone(0.2f), coinLand = Tone(0.2f);
    std::unique_ptr<Audio::Data::AudioData> calmMusic = Tone(5, "Music", true), busyMusic = Tone(5, "Music", true);
};

TEST_F(SoundPlayersTest, ACurrencySprayIsHeardFromTwoIconsAndEachLandingOfACurrencyWithASound) {
    ::Money money;
    ::Gem gems;
    CurrencyAudioPlayer* player = nullptr;
    world->Build([&] {
        player = &Object::Create("Sounds").Add<CurrencyAudioPlayer>();
        player->currenciesSpawnAudioDict.Set(&money, coinSpawn.get());
        player->currenciesCollectedAudioDict.Set(&money, coinLand.get());
    });

    CurrencyUI::OnCurrencySpawned(money, 1);
    EXPECT_LE(Playing(&Service()), 0) << "a single coin has no spray sound";
    CurrencyUI::OnCurrencySpawned(money, 2);
    CurrencyUI::OnCurrencyCollected(money);
    EXPECT_EQ(Playing(&Service()), 2);
    CurrencyUI::OnCurrencySpawned(gems, 50);
    CurrencyUI::OnCurrencyCollected(gems);
    EXPECT_EQ(Playing(&Service()), 2) << "gems have no sounds";
}

TEST_F(SoundPlayersTest, OneSoundPlayersAnswerEachRaiseAndAnEmptyFieldIsSilent) {
    PlayerLevelAudioPlayer* level = nullptr;
    world->Build([&] {
        level = &Object::Create("Level sounds").Add<PlayerLevelAudioPlayer>();
        level->plCollectAudio = coinLand.get();
        Object::Create("Transition sounds").Add<TransitionUIAudioPlayer>().jingleAudio = coinSpawn.get();
    });
    PlayerLevelUI::OnSpawn();
    EXPECT_LE(Playing(&Service()), 0);
    PlayerLevelUI::OnCollected();
    PlayerLevelUI::OnCollected();
    TransitionUI::OnLogoShown();
    EXPECT_EQ(Playing(&Service()), 3);
    Destroy(level->GetObject());
    RunFrame();
    PlayerLevelUI::OnCollected();
    EXPECT_EQ(Playing(&Service()), 3) << "a player gone hears nothing";
}

TEST_F(SoundPlayersTest, EachStateSwitchesToItsOwnMusicOnceAndThePromoBoxHoldsTheNextSwitchBack) {
    CalmState* calm = nullptr;
    BusyState* busy = nullptr;
    QuietState* quiet = nullptr;
    StatesMusicAudioPlayer* music = nullptr;
    world->Build([&] {
        Object::Create("States").Add<GameStateManager>();
        calm = &Object::Create("Calm").Add<CalmState>();
        busy = &Object::Create("Busy").Add<BusyState>();
        quiet = &Object::Create("Quiet").Add<QuietState>();
        music = &Object::Create("Music").Add<StatesMusicAudioPlayer>();
        music->statesMusicDict = {{typeid(CalmState), calmMusic.get()}, {typeid(BusyState), busyMusic.get()}};
    });
    auto playingUnderPlayer = [&] { return Service().EmittersOf(music)->front()->Data(); };

    calm->OnEnter();
    EXPECT_EQ(playingUnderPlayer(), calmMusic.get());
    const auto* emitter = Service().EmittersOf(music)->front().Get();
    calm->OnEnter();
    quiet->OnEnter();
    EXPECT_EQ(Service().EmittersOf(music)->front().Get(), emitter)
        << "neither re-entering nor a silent state restarts it";
    busy->OnEnter();
    EXPECT_EQ(Playing(music), 1);
    EXPECT_EQ(playingUnderPlayer(), busyMusic.get());

    SaveLoadManager::Instance().playerSave.SetGameLoopPhase(GameLoopPhase::PromoBox);
    calm->OnEnter();
    EXPECT_EQ(playingUnderPlayer(), calmMusic.get()) << "the flag is read after the switch";
    busy->OnEnter();
    EXPECT_EQ(playingUnderPlayer(), calmMusic.get()) << "held back: the promo box was open at the last switch";
    SaveLoadManager::Instance().playerSave.SetGameLoopPhase(GameLoopPhase::Home);
    calm->OnEnter();
    busy->OnEnter();
    EXPECT_EQ(playingUnderPlayer(), calmMusic.get()) << "re-entering the playing music reads no flag; the next does";
    busy->OnEnter();
    EXPECT_EQ(playingUnderPlayer(), busyMusic.get());
}

}  // namespace

/*
 * Raises the game's static events by hand and checks which sound each player component starts.
 * Sounds are counted by caller: some are played under the audio service itself, others under the
 * player component, and the tests tell the two apart. Lowered music is measured at the mixer in
 * decibels, apart from the stored volume setting.
 */
#include <gtest/gtest.h>

#include "collection/currencies/currency.h"
#include "collection/upgrades/card_upgrade_audio_player.h"
#include "collection/upgrades/card_upgrade_manager.h"
#include "collection/views/unpacked_card.h"
#include "core/services/audio/audio_service_fixture.h"
#include "core/states/game_state.h"
#include "core/states/game_state_manager.h"
#include "packs/binder/binder.h"
#include "packs/unpack/unpack_reveal_game.h"
#include "ui/counters/currency_ui.h"
#include "ui/level/player_level_ui.h"
#include "ui/sound/binder_audio_player.h"
#include "ui/sound/cards_unpack_audio_player.h"
#include "ui/sound/currency_audio_player.h"
#include "ui/sound/player_level_audio_player.h"
#include "ui/sound/states_music_audio_player.h"
#include "ui/sound/transition_ui_audio_player.h"
#include "ui/transitions/transition_ui.h"

namespace {

// Empty types that serve as distinct keys for the music dictionary: the first two are given music,
// the third is not.
struct CalmState : GameState {};
struct BusyState : GameState {};
struct QuietState : GameState {};

class SoundPlayersTest : public AudioServiceTest {
protected:
    // The fixture owns these tones; the players are given raw pointers to them.
    std::unique_ptr<Audio::Data::AudioData> coinSpawn = Tone(0.2f), coinLand = Tone(0.2f);
    std::unique_ptr<Audio::Data::AudioData> calmMusic = Tone(5, "Music", true), busyMusic = Tone(5, "Music", true);

    // Gives the data of the last emitter in the caller's list, or null when the caller has no list
    // or an empty one.
    const Audio::Data::AudioData* LastPlayed(const Component* caller) const {
        const auto* list = Service().EmittersOf(caller);
        return list && !list->empty() ? list->back()->Data() : nullptr;
    }
    // A tenth of the volume is 20 * log10(0.1) = -20 dB, so lowered music is expected 20 below
    // wherever it started.
    float MusicDb() { return device->GetMixer().VolumeDb("Music"); }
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
    // The comparison accepts a value below zero as well as zero, as do the other checks made
    // before a first sound.
    EXPECT_LE(Playing(&Service()), 0) << "a single coin has no spray sound";
    CurrencyUI::OnCurrencySpawned(money, 2);
    CurrencyUI::OnCurrencyCollected(money);
    EXPECT_EQ(Playing(&Service()), 2);
    // Fifty is well past the two icons that a spray needs, so only the missing dictionary entry
    // can keep this silent.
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
    // The field for the spawn sound was left empty, so this raise must pass without a sound and
    // without a failure.
    PlayerLevelUI::OnSpawn();
    EXPECT_LE(Playing(&Service()), 0);
    PlayerLevelUI::OnCollected();
    PlayerLevelUI::OnCollected();
    TransitionUI::OnLogoShown();
    // Two landings and one jingle: a repeated raise starts a second sound beside the first instead
    // of replacing it.
    EXPECT_EQ(Playing(&Service()), 3);
    Destroy(level->GetObject());
    // A frame is run so that the destruction has taken effect before the event is raised again.
    // Sounds already started belong to the service and play on, so the count stays at three.
    RunFrame();
    PlayerLevelUI::OnCollected();
    EXPECT_EQ(Playing(&Service()), 3) << "a player gone hears nothing";
}

TEST_F(SoundPlayersTest, TheAlbumFlipsOnEveryTurnAfterItOpensButNotOnItsFirstPage) {
    world->Build([&] { Object::Create("Album sounds").Add<BinderAudioPlayer>().pageFlipAudio = coinSpawn.get(); });
    Binder::OnPageShown(1);
    EXPECT_LE(Playing(&Service()), 0) << "a closed album is silent";
    Binder::OnBinderOpening();
    // The first page shown after opening only sets where the album stands; later pages count as
    // turns.
    Binder::OnPageShown(0);
    EXPECT_LE(Playing(&Service()), 0) << "opening on the first page";
    Binder::OnPageShown(1);
    Binder::OnPageShown(0);
    EXPECT_EQ(Playing(&Service()), 2) << "there and back";
    // Without the close being noticed, the first page of the next opening could count as another
    // turn.
    Binder::OnPreBinderClose();
    Binder::OnBinderOpening();
    Binder::OnPageShown(0);
    EXPECT_EQ(Playing(&Service()), 2) << "closing forgets the page";
}

TEST_F(SoundPlayersTest, ARevealSoundsByWhatTheCardIsAndANewHitHasItsOwnSequenceUnderLoweredMusic) {
    auto duplicate = Tone(0.3f), fresh = Tone(0.3f), idle = Tone(3), crescendo = Tone(3), burst = Tone(0.3f);
    CardsUnpackAudioPlayer* player = nullptr;
    UnpackedCard* cards[3] = {};
    world->Build([&] {
        player = &Object::Create("Pack sounds").Add<CardsUnpackAudioPlayer>();
        player->normalRevealAudio = duplicate.get();
        player->newBaseRevealAudio = fresh.get();
        player->hitCoveredIdleAudio = idle.get();
        player->hitCrescendoAudio = crescendo.get();
        player->hitRevealAudio = burst.get();
        for (UnpackedCard*& card : cards) {
            // Only its flags are heard; kept asleep, it never builds its view.
            Object& holder = Object::Create("Card");
            holder.SetActive(false);
            card = &holder.Add<UnpackedCard>();
        }
    });
    // The three cards cover the choices: 0 is a duplicate and a hit, 1 is neither, 2 is a hit
    // only. Being a duplicate outweighs being a hit.
    cards[0]->isDuplicate = cards[0]->isHit = true;
    cards[2]->isHit = true;
    UnpackRevealGame::OnCardRevealed(*cards[0]);
    EXPECT_EQ(LastPlayed(&Service()), duplicate.get()) << "a duplicate hit is a plain reveal";
    UnpackRevealGame::OnCardRevealed(*cards[1]);
    EXPECT_EQ(LastPlayed(&Service()), fresh.get());
    UnpackRevealGame::OnCardRevealed(*cards[2]);
    EXPECT_EQ(Playing(&Service()), 2) << "a new hit is heard through its sequence";

    // Set away from full volume so that a return to the setting can be told from a return to the
    // mixer's default.
    Audio::AudioManager::SetVolume("Music", 0.5f);
    const float stored = MusicDb();
    UnpackRevealGame::OnHitCard(*cards[2]);
    EXPECT_EQ(LastPlayed(player), idle.get());
    // Leaves time for the music to fade down before it is measured.
    RunSeconds(1.1f);
    EXPECT_NEAR(MusicDb(), stored - 20, 1e-3f) << "a tenth of the stored volume";
    // The tap replaces the idle sound with the crescendo, so the player still has one sound and
    // not two.
    UnpackRevealGame::OnHitCardTap();
    EXPECT_EQ(Playing(player), 1);
    EXPECT_EQ(LastPlayed(player), crescendo.get());
    // The reveal stops the player's own sound and plays the burst under the service, where
    // stopping the player's sounds does not reach it.
    UnpackRevealGame::OnHitCardRevealVfx();
    EXPECT_EQ(Playing(player), 0);
    EXPECT_EQ(LastPlayed(&Service()), burst.get());
    RunSeconds(1.6f);
    EXPECT_NEAR(MusicDb(), stored, 1e-3f);
    EXPECT_FLOAT_EQ(Audio::AudioManager::GetVolume("Music"), 0.5f) << "the setting is never touched";
}

TEST_F(SoundPlayersTest, AnUpgradeLowersTheMusicUntilItEndsAndPlaysItsSoundsUnderThePlayer) {
    using UpgradeSystem::CardUpgradeManager;
    UpgradeSystem::CardUpgradeAudioPlayer* player = nullptr;
    world->Build([&] {
        player = &Object::Create("Upgrade sounds").Add<UpgradeSystem::CardUpgradeAudioPlayer>();
        // One tone serves both the completion and the flash; the other fields stay empty, so of
        // the three raises below only two are heard.
        player->upgCompleteAudio = player->evoFlashAudio = coinLand.get();
    });
    CardUpgradeManager::OnCardUpgradeStart();
    RunSeconds(1.1f);
    EXPECT_NEAR(MusicDb(), -20, 1e-3f);
    CardUpgradeManager::OnUpgradeComplete();
    CardUpgradeManager::OnEvolutionStart();
    CardUpgradeManager::OnEvolutionFlash();
    EXPECT_EQ(Playing(player), 2) << "the start has no sound of its own here";
    CardUpgradeManager::OnCardUpgradeEnd();
    RunSeconds(1.1f);
    // Raised again once the music is back. If restoring added 20 dB instead of returning to the
    // stored level, this would end at +20.
    CardUpgradeManager::OnCardUpgradeEnd();
    RunSeconds(1.1f);
    EXPECT_NEAR(MusicDb(), 0, 1e-3f) << "restoring twice is harmless";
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
        // QuietState has no entry, so entering it leaves the current music alone.
        music->statesMusicDict = {{typeid(CalmState), calmMusic.get()}, {typeid(BusyState), busyMusic.get()}};
    });
    // Takes the first emitter without a check, so it may be called only once some music has been
    // started.
    auto playingUnderPlayer = [&] { return Service().EmittersOf(music)->front()->Data(); };

    calm->OnEnter();
    EXPECT_EQ(playingUnderPlayer(), calmMusic.get());
    // The emitter itself is remembered, because a restart with the same tone would look the same
    // if only the data were compared.
    const auto* emitter = Service().EmittersOf(music)->front().Get();
    calm->OnEnter();
    quiet->OnEnter();
    EXPECT_EQ(Service().EmittersOf(music)->front().Get(), emitter)
        << "neither re-entering nor a silent state restarts it";
    busy->OnEnter();
    // The old music is gone from the player's count, so the two tracks do not play on together.
    EXPECT_EQ(Playing(music), 1);
    EXPECT_EQ(playingUnderPlayer(), busyMusic.get());

    // Set while the busy music plays. The next switch still goes through and only then notes the
    // phase, which holds back the one after it.
    SaveLoadManager::Instance().playerSave.SetGameLoopPhase(GameLoopPhase::PromoBox);
    calm->OnEnter();
    EXPECT_EQ(playingUnderPlayer(), calmMusic.get()) << "the flag is read after the switch";
    busy->OnEnter();
    EXPECT_EQ(playingUnderPlayer(), calmMusic.get()) << "held back: the promo box was open at the last switch";
    SaveLoadManager::Instance().playerSave.SetGameLoopPhase(GameLoopPhase::Home);
    // The hold outlasts the phase change. Calm music is already playing, so this call reads
    // nothing; the next is still held back but notes Home, and the one after that switches.
    calm->OnEnter();
    busy->OnEnter();
    EXPECT_EQ(playingUnderPlayer(), calmMusic.get()) << "re-entering the playing music reads no flag; the next does";
    busy->OnEnter();
    EXPECT_EQ(playingUnderPlayer(), busyMusic.get());
}

}  // namespace

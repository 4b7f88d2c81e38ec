/*
 * Switches the music as game states are entered. Awake hooks the states of the table, each handler
 * finds its music with MusicOf, and PlayMusic compares it with what plays before switching.
 */
#include "ui/sound/states_music_audio_player.h"

#include <algorithm>

#include "core/saves/save_load_manager.h"
#include "core/services/audio/audio_manager.h"
#include "core/states/game_state.h"
#include "core/states/game_state_manager.h"

namespace {

GameState* RegisteredState(std::type_index type) {
    for (const GameStateManager::Entry& entry : GameStateManager::States())
        if (entry.type == type) return entry.state.Get();
    // Awake skips a state not found here, and registering it later does not hook it.
    return nullptr;
}

}  // namespace

void StatesMusicAudioPlayer::Awake() {
    for (const auto& [type, music] : statesMusicDict)
        if (GameState* state = RegisteredState(type))
            // The music is looked up as the state is entered, so a change of the table takes effect then.
            state->OnEnter.Add(this, [this, type] { PlayMusic(MusicOf(type)); });
}

void StatesMusicAudioPlayer::OnDestroy() {
    // Goes through the registered states, not the table, which may have changed since Awake. The
    // handlers hold `this`, so they must not outlive it.
    for (const GameStateManager::Entry& entry : GameStateManager::States())
        if (GameState* state = entry.state.Get()) state->OnEnter.RemoveAll(this);
}

const Audio::Data::AudioData* StatesMusicAudioPlayer::MusicOf(std::type_index state) const {
    auto found = std::ranges::find(statesMusicDict, state, &StateMusic::first);
    return found == statesMusicDict.end() ? nullptr : found->second;
}

void StatesMusicAudioPlayer::PlayMusic(const Audio::Data::AudioData* audioData) {
    if (audioData == _playingMusic) return;
    if (!isInPromobox) {
        _playingMusic = audioData;
        Audio::AudioManager::StopAll(this);
        if (audioData) Audio::AudioManager::Play(*audioData, this);
    }
    // Read after the switch, so it acts on the next one: if B starts in the promo box phase, B
    // plays, and C's music is then held back.
    isInPromobox = SaveLoadManager::Instance().playerSave.GetGameLoopPhase() == GameLoopPhase::PromoBox;
}

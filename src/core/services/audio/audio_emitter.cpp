/*
 * Carries one sound from `SetData` through `Play` to its end. A caller's stop and the natural end
 * seen by `CheckStop` both go through `Stop`, which returns the emitter to the manager.
 */
#include "core/services/audio/audio_emitter.h"

#include <stdexcept>

#include "core/services/audio/audio_data.h"
#include "core/services/audio/audio_manager.h"
#include "engine/audio/audio_source_component.h"
#include "engine/scene/object.h"

namespace Audio::Components {

void AudioEmitter::SetCaller(Component& caller) {
    _caller = caller;
    _callerId = caller.Id();
}

void AudioEmitter::SetData(Component& caller, const Data::AudioData& data) {
    _data = &data;
    Data::Configure(*audioSource, data);
    SetCaller(caller);
}

void AudioEmitter::Play(std::optional<glm::vec3> worldPosition) {
    if (!_data) throw std::logic_error("An audio emitter was told to play before it was given a sound");
    // Placed before the source starts, so a positioned sound is never heard from where the emitter last was.
    if (worldPosition) GetTransform().SetPosition(*worldPosition);
    audioSource->Play();
    // Set before the watcher starts: its first look may call `Stop` at once, and `Stop` returns
    // early while this is false.
    _playing = true;
    // A loop gets no watcher, so it plays until something calls `Stop`.
    if (!_data->Loop()) _checkStopCo = StartRoutine(CheckStop());
}

void AudioEmitter::Stop() {
    if (!_playing) return;
    _playing = false;
    audioSource->Stop();
    if (_checkStopCo.IsRunning()) StopRoutine(_checkStopCo);
    _checkStopCo = {};
    AudioManager::ReleaseEmitter(*this);
}

Routine AudioEmitter::CheckStop() {
    while (audioSource->IsPlaying()) co_await Wait::NextFrame();
    Stop();
}

}  // namespace Audio::Components

/*
 * Plays one previewed sound on its own object's source; before `SetData` gives it that source,
 * `Play` does nothing and `IsPlaying` is false.
 */
#include "core/services/audio/audio_tester.h"

#include "core/services/audio/audio_data.h"
#include "engine/audio/audio_source_component.h"
#include "engine/scene/object.h"

namespace Audio::Components {

void AudioTester::SetData(const Data::AudioData& data) {
    AudioSource* source = GetObject().Get<AudioSource>();
    // Calling this again finds the same source and only configures it anew.
    _source = source ? *source : GetObject().Add<AudioSource>();
    Data::Configure(*_source, data);
}

void AudioTester::Play() {
    if (_source) _source->Play();
}

void AudioTester::Stop() {
    if (_source) _source->Stop();
    Destroy(GetObject());
}

bool AudioTester::IsPlaying() const { return _source && _source->IsPlaying(); }

}  // namespace Audio::Components

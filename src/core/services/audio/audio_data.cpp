/*
 * Turns an authored sound into something a source can play. Reading its fields starts decoding the
 * clip, the first `AudioClip` call collects the result, and `Configure` puts it on a source. The
 * preview goes the same way through an `AudioTester`.
 */
#include "core/services/audio/audio_data.h"

#include <exception>

#include "core/services/audio/audio_tester.h"
#include "core/services/random/math_util.h"
#include "engine/audio/audio_source_component.h"
#include "engine/audio/clip.h"
#include "engine/scene/object.h"
#include "platform/log.h"

namespace Audio::Data {

void AudioData::Fields(Archive& archive) {
    archive("audioClip", audioClip);
    archive("mixer", mixer);
    archive("volume", volume);
    archive("pitch", pitch);
    archive("spatialBlend", spatialBlend);
    archive("loop", loop);
    archive("notes", notes);
    // A sound whose clip was already fetched or set in code starts no second decode when read
    // again.
    if (archive.IsReading() && !audioClip.empty() && !_clipTried) {
        _decoding = Audio::Clip::LoadAhead(ClipFile());
        _decodingClip = audioClip;
    }
}

const AudioData* AudioData::Named(std::string_view name) {
    return Resources::Load<AudioData>("ScriptableData/Audio/" + std::string(name));
}

std::shared_ptr<const Audio::Clip> AudioData::AudioClip() const {
    // Covers failure too: after one failed try the null clip is returned without another read.
    if (_clipTried || audioClip.empty()) return _clip;
    _clipTried = true;
    // Decoded ahead unless the clip was named anew since it was read.
    const bool ahead = _decoding.valid() && _decodingClip == audioClip;
    // `get` rethrows what the worker threw, so a failed early decode and a failed direct load end
    // in the same warning.
    try {
        _clip = ahead ? _decoding.get() : Audio::Clip::Load(ClipFile());
    } catch (const std::exception& error) {
        Log::Warning("Sound {} has no clip: {}", AssetPath(), error.what());
    }
    _decoding = {};
    return _clip;
}

// Marking the clip as tried makes `AudioClip` return this one, even a null one, instead of loading
// the file.
void AudioData::SetAudioClip(std::shared_ptr<const Audio::Clip> clip) {
    _clip = std::move(clip);
    _clipTried = true;
    _decoding = {};
}

std::filesystem::path AudioData::ClipFile() const { return Resources::Root() / (audioClip + ".wav"); }

void AudioData::TestSound() {
    StopTest();
    Object& object = Object::Create("AudioTester " + AssetName());
    _audioTester = object.Add<Components::AudioTester>();
    _audioTester->SetData(*this);
    _audioTester->Play();
}

void AudioData::StopTest() {
    if (_audioTester) _audioTester->Stop();
    _audioTester = nullptr;
}

bool AudioData::IsTestPlaying() const { return _audioTester && _audioTester->IsPlaying(); }

void Configure(AudioSource& source, const AudioData& data) {
    source.SetClip(data.AudioClip());
    source.SetGroup(data.Mixer());
    source.SetVolume(Vector2Extensions::RandomBetween(data.Volume()));
    source.SetPitch(Vector2Extensions::RandomBetween(data.Pitch()));
    source.SetSpatialBlend(data.SpatialBlend());
    source.SetLoop(data.Loop());
}

}  // namespace Audio::Data

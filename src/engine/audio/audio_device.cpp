/*
 * Plays sources through a pool of OpenAL voices, or only keeps time for them when there is no
 * native device. A source holds the index of its voice and the voice points back to the source;
 * Play sets both links and Free clears both. Finished sounds are not announced: Update, VoiceOf
 * and Acquire each ask HasFinished and free the voice when they come across one. Changes to a
 * source, the listener or the mixer all reach OpenAL through ApplyTo. Sample data is uploaded on
 * first play and cached per clip until the clip is gone.
 */
#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/audio/clip.h"
#include "engine/audio/source.h"
#include "platform/log.h"

namespace Audio {

// Owns the OpenAL device and context. Teardown runs in order: the context stops being current,
// then it is destroyed, then the device is closed, since a device can't close while it still has a
// context.
struct AudioDevice::Native {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool loopback = false;

    ~Native() {
        if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }
};

namespace {

// Beyond this many units a positioned sound fades; a card is about six units across.
constexpr float ReferenceDistance = 10;

}  // namespace

std::unique_ptr<AudioDevice::Native> AudioDevice::Connect(void* openedDevice, const int* attributes, bool loopback) {
    auto* device = static_cast<ALCdevice*>(openedDevice);
    auto native = std::make_unique<Native>();
    // Ownership passes here before anything can fail, so each early return below also closes the
    // device and destroys a context already made.
    native->device = device;
    native->loopback = loopback;
    if (!device) return nullptr;
    native->context = alcCreateContext(device, attributes);
    if (!native->context || !alcMakeContextCurrent(native->context)) return nullptr;
    return native;
}

AudioDevice::AudioDevice(std::unique_ptr<Native> native, int voices, int sampleRate)
    : _native(std::move(native)), _voices(static_cast<std::size_t>(std::max(voices, 1))), _sampleRate(sampleRate) {
    if (_native) {
        MakeCurrent();
        // Drivers limit how many sources they give out. The loop ends at the first refusal and the
        // voices left at name 0, which is no valid source, are erased: asking for 32 and getting
        // 20 leaves a pool of 20. The pool keeps its size from then on, which keeps the indices
        // held by sources valid.
        for (auto& voice : _voices) {
            ALuint name = 0;
            alGenSources(1, &name);
            if (alGetError() != AL_NO_ERROR) break;
            voice.source = name;
            // OpenAL caps a source's gain at 1 by default, which would swallow any mixer boost
            // above 0 dB.
            alSourcef(name, AL_MAX_GAIN, DbToGain(Mixer::LoudestDb));
            alSourcef(name, AL_REFERENCE_DISTANCE, ReferenceDistance);
        }
        std::erase_if(_voices, [](const Voice& voice) { return voice.source == 0; });
    }
    // A mixer change touches just the voices in use; a free voice gets its settings when Play next
    // binds it.
    _mixer.SetOnChanged([this] {
        for (auto& voice : _voices)
            if (voice.owner) ApplyTo(voice);
    });
}

AudioDevice::~AudioDevice() {
    // Sources may outlive the device, so they are cut loose first, on a silent device too.
    for (Source* source : _sources) source->_device = nullptr, source->_voice = -1;
    if (!_native) return;
    MakeCurrent();
    // Sources go before buffers, because OpenAL refuses to delete a buffer that a source still
    // holds.
    for (const auto& voice : _voices) alDeleteSources(1, &voice.source);
    for (const auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer.name);
}

std::unique_ptr<AudioDevice> AudioDevice::Open(std::string_view name, int voices) {
    // OpenAL wants a null-terminated name, which a string_view doesn't promise; a null pointer
    // selects the default output.
    const std::string deviceName(name);
    ALCdevice* device = alcOpenDevice(name.empty() ? nullptr : deviceName.c_str());
    auto native = Connect(device, nullptr, false);
    if (!native) {
        Log::Warning("No audio device{}: the game runs silent", name.empty() ? "" : " '" + deviceName + "'");
        return OpenSilent(voices);
    }
    ALCint rate = 0;
    alcGetIntegerv(device, ALC_FREQUENCY, 1, &rate);
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(native), voices, rate));
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback(int sampleRate, int voices) {
    ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
    if (!device || !alcIsRenderFormatSupportedSOFT(device, sampleRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
        // Nothing owns the device yet at this point, so it is closed by hand; from Connect onwards
        // Native does that.
        if (device) alcCloseDevice(device);
        throw std::runtime_error("The audio library can't render into memory");
    }
    // Plain stereo, neither filtered for headphones nor limited, so that what is rendered can be measured.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 sampleRate,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 ALC_OUTPUT_LIMITER_SOFT,
                                 ALC_FALSE,
                                 0};
    auto native = Connect(device, attributes, true);
    if (!native) throw std::runtime_error("The audio library can't make a context to render into memory");
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(native), voices, sampleRate));
}

std::unique_ptr<AudioDevice> AudioDevice::OpenSilent(int voices) {
    return std::unique_ptr<AudioDevice>(new AudioDevice(nullptr, voices, 48000));
}

bool AudioDevice::IsSilent() const { return !_native; }

int AudioDevice::FreeVoices() {
    // Zero seconds frees finished voices without moving silent sounds on or dropping buffers.
    Update(0);
    return static_cast<int>(std::ranges::count(_voices, nullptr, &Voice::owner));
}

void AudioDevice::SetListener(glm::vec3 position, glm::quat rotation) {
    _listenerPosition = position;
    // Turning a vector by a quaternion that isn't of unit length would also scale it, and so
    // falsify distances.
    _listenerRotation = glm::normalize(rotation);
    for (auto& voice : _voices)
        if (voice.owner && voice.owner->_spatialBlend > 0) ApplyTo(voice);
}

void AudioDevice::Update(float seconds) {
    for (auto& voice : _voices) {
        if (!voice.owner) continue;
        // Without OpenAL the clock is kept here and scaled by pitch: 0.5 s at pitch 2 moves a
        // sound on by 1 s. A loop wraps round, so 1.75 s into a 1.5 s clip becomes 0.25 s, while a
        // one-shot runs past its end and is freed below.
        if (!_native && !voice.paused) {
            voice.time += seconds * voice.owner->_pitch;
            const float duration = voice.owner->_clip->Duration();
            if (voice.owner->_loop && duration > 0) voice.time = std::fmod(voice.time, duration);
        }
        if (HasFinished(voice)) Free(voice);
    }
    if (seconds > 0) DropUnusedBuffers();
}

std::vector<float> AudioDevice::Render(int frames) {
    if (!_native || !_native->loopback) throw std::logic_error("Only a loopback device renders into memory");
    // Two floats per frame, left and right: 480 frames give 960 values.
    std::vector<float> samples(static_cast<std::size_t>(std::max(frames, 0)) * 2);
    MakeCurrent();
    alcRenderSamplesSOFT(_native->device, samples.data(), frames);
    return samples;
}

void AudioDevice::Play(Source& source) {
    // Giving back the old voice first means a source never holds two. It also means that playing
    // with no clip, or an empty one, still silences what was playing.
    Stop(source);
    if (!source._clip || source._clip->Frames() == 0) return;
    Voice& voice = Acquire();
    voice.owner = &source;
    // A rising number for each play, by which Acquire finds the oldest sound.
    voice.order = ++_plays;
    voice.time = 0;
    voice.paused = false;
    source._voice = static_cast<int>(&voice - _voices.data());
    if (!_native) return;
    MakeCurrent();
    // Bind comes before ApplyTo because it sets the voice's flat flag; a flag left by the previous
    // owner could otherwise send ApplyTo into a needless Rebind.
    Bind(voice, source._spatialBlend == 0);
    ApplyTo(voice);
    alSourcePlay(voice.source);
}

void AudioDevice::Stop(const Source& source) {
    if (Voice* voice = VoiceOf(source)) Free(*voice);
}

void AudioDevice::SetPaused(const Source& source, bool paused) {
    Voice* voice = VoiceOf(source);
    // An unchanged state must stop here: alSourcePlay on a source that is already playing would
    // start it again from the beginning.
    if (!voice || voice->paused == paused) return;
    voice->paused = paused;
    if (!_native) return;
    MakeCurrent();
    paused ? alSourcePause(voice->source) : alSourcePlay(voice->source);
}

bool AudioDevice::IsPlaying(const Source& source) {
    const Voice* voice = VoiceOf(source);
    return voice && !voice->paused;
}

bool AudioDevice::IsPaused(const Source& source) {
    const Voice* voice = VoiceOf(source);
    return voice && voice->paused;
}

float AudioDevice::Time(const Source& source) {
    const Voice* voice = VoiceOf(source);
    if (!voice) return 0;
    if (!_native) return voice->time;
    MakeCurrent();
    ALfloat seconds = 0;
    alGetSourcef(voice->source, AL_SEC_OFFSET, &seconds);
    return seconds;
}

void AudioDevice::Apply(const Source& source) {
    if (Voice* voice = VoiceOf(source)) ApplyTo(*voice);
}

// Finds the voice a source holds, or null. A sound that has ended is freed on the way, so queries
// such as IsPlaying are right between updates and can change the pool.
AudioDevice::Voice* AudioDevice::VoiceOf(const Source& source) {
    if (source._voice < 0) return nullptr;
    Voice& voice = _voices[static_cast<std::size_t>(source._voice)];
    if (HasFinished(voice)) {
        Free(voice);
        return nullptr;
    }
    return &voice;
}

// A paused voice never counts as finished, nor does a free one. On a silent device a looping sound
// doesn't finish either; otherwise OpenAL's own state decides.
bool AudioDevice::HasFinished(const Voice& voice) const {
    if (!voice.owner || voice.paused) return false;
    if (!_native) return !voice.owner->_loop && voice.time >= voice.owner->_clip->Duration();
    MakeCurrent();
    ALint state = AL_STOPPED;
    alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
    return state == AL_STOPPED;
}

// Returns a voice without an owner, taking one from a playing sound if need be. Pairs compare the
// loop flag first and false sorts before true: with a loop of order 1 and one-shots of orders 5
// and 7, the one-shot of order 5 stops.
AudioDevice::Voice& AudioDevice::Acquire() {
    for (auto& voice : _voices) {
        if (HasFinished(voice)) Free(voice);
        if (!voice.owner) return voice;
    }
    // Every voice is busy: the oldest sound makes way, a looping one only when nothing else can.
    auto oldest = std::ranges::min_element(
        _voices, {}, [](const Voice& voice) { return std::pair(voice.owner->_loop, voice.order); });
    // Logged before Free, which clears the owner the name is read from.
    Log::Trace("All {} voices are busy; '{}' stops for a newer sound", _voices.size(), oldest->owner->_clip->Name());
    Free(*oldest);
    return *oldest;
}

void AudioDevice::Free(Voice& voice) {
    if (voice.owner) voice.owner->_voice = -1;
    voice.owner = nullptr;
    voice.paused = false;
    if (!_native) return;
    MakeCurrent();
    // The buffer can be changed only on a stopped source; detaching it lets the buffer be deleted
    // once its clip is gone.
    alSourceStop(voice.source);
    alSourcei(voice.source, AL_BUFFER, 0);
}

// Pushes the owner's whole state to OpenAL, and can be repeated at any time without restarting the
// sound. Only a blend of exactly 0 is flat; crossing that line swaps the buffer through Rebind
// first.
void AudioDevice::ApplyTo(Voice& voice) {
    if (!_native || !voice.owner) return;
    const Source& source = *voice.owner;
    MakeCurrent();
    const bool flat = source._spatialBlend == 0;
    if (flat != voice.flat) Rebind(voice, flat);
    alSourcef(voice.source, AL_GAIN, source._volume * _mixer.Gain(source._group));
    alSourcef(voice.source, AL_PITCH, source._pitch);
    alSourcei(voice.source, AL_LOOPING, source._loop ? AL_TRUE : AL_FALSE);
    // A placed sound is heard relative to the listener, the blend drawing it in from the listener's own position.
    // OpenAL's z points backwards.
    alSourcei(voice.source, AL_SOURCE_RELATIVE, AL_TRUE);
    // The offset is turned into the listener's own frame, then shortened by the blend: a sound 10
    // units away at blend 0.5 is heard from 5.
    const glm::vec3 heard =
        glm::inverse(_listenerRotation) * (source._position - _listenerPosition) * source._spatialBlend;
    alSource3f(voice.source, AL_POSITION, heard.x, heard.y, -heard.z);
}

// A flat sound goes straight to the speakers, a mono one copied to both at its own level, as it was made; only a
// placed one is panned.
void AudioDevice::Bind(Voice& voice, bool flat) {
    voice.flat = flat;
    alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(BufferFor(voice.owner->_clip, flat)));
    alSourcei(voice.source, AL_DIRECT_CHANNELS_SOFT, flat ? AL_TRUE : AL_FALSE);
}

// Moving between flat and placed while playing changes the buffer, so the sound picks up where it was.
void AudioDevice::Rebind(Voice& voice, bool flat) {
    ALfloat seconds = 0;
    ALint state = AL_STOPPED;
    // Both are read before the stop, which resets them. The offset is in seconds and both buffers
    // share a sample rate, so it fits either one.
    alGetSourcef(voice.source, AL_SEC_OFFSET, &seconds);
    alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
    alSourceStop(voice.source);
    Bind(voice, flat);
    alSourcef(voice.source, AL_SEC_OFFSET, seconds);
    if (state == AL_PLAYING) alSourcePlay(voice.source);
    // Pausing has no effect on a source that isn't playing, so it is started and paused at once to
    // hold its offset.
    if (state == AL_PAUSED) alSourcePlay(voice.source), alSourcePause(voice.source);
}

// Returns the OpenAL buffer for a clip, uploading it on first use. A mono clip can have two: one
// as it is for placing, and one widened to stereo for flat play, where samples 5, -3 become 5, 5,
// -3, -3. A stereo clip uses the same buffer both ways.
unsigned AudioDevice::BufferFor(const std::shared_ptr<const Clip>& clip, bool flat) {
    const bool widen = flat && clip->Channels() == 1;
    auto& buffer = _buffers[{clip.get(), widen}];
    // A clip made at the address of one that has gone needs its own buffer.
    if (buffer.name && buffer.clip.expired()) {
        alDeleteBuffers(1, &buffer.name);
        buffer.name = 0;
    }
    if (!buffer.name) {
        alGenBuffers(1, &buffer.name);
        const auto samples = clip->Samples();
        std::vector<std::int16_t> wide;
        if (widen)
            for (const auto sample : samples) wide.insert(wide.end(), {sample, sample});
        const std::span<const std::int16_t> data = widen ? std::span<const std::int16_t>(wide) : samples;
        alBufferData(buffer.name, clip->Channels() == 2 || widen ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, data.data(),
                     static_cast<ALsizei>(data.size_bytes()), clip->SampleRate());
        // Held weakly, so the cache doesn't keep a clip alive and can tell when it has gone.
        buffer.clip = clip;
    }
    return buffer.name;
}

void AudioDevice::DropUnusedBuffers() {
    if (!_native) return;
    MakeCurrent();
    std::erase_if(_buffers, [](const auto& entry) {
        if (!entry.second.clip.expired()) return false;
        alDeleteBuffers(1, &entry.second.name);
        return true;
    });
}

// The current context is shared by the whole process, so with more than one device open each must
// select its own before making OpenAL calls.
void AudioDevice::MakeCurrent() const {
    if (_native && alcGetCurrentContext() != _native->context) alcMakeContextCurrent(_native->context);
}

}  // namespace Audio

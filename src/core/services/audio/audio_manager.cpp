/*
 * Connects sound requests to pooled emitters and stored volumes to the mixer. A play takes an
 * emitter from the pool, configures it, lists it under its caller and starts it; when the sound
 * ends, the emitter's own `Stop` calls `ReleaseEmitter`, which reverses those steps. The static
 * entry points reach the live service through `TheService`, filled in `Awake` and cleared in the
 * destructor. `SetVolume` writes both store and mixer, while a tween moves only the mixer.
 */
#include "core/services/audio/audio_manager.h"

#include <algorithm>
#include <stdexcept>

#include "core/services/audio/audio_data.h"
#include "core/services/audio/audio_emitter.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source_component.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tweens/tweens.h"
#include "platform/log.h"

namespace Audio {

using Components::AudioEmitter;

namespace {

// Returns a reference to the pointer, so `Awake` and the destructor can set and clear it through
// the same call.
AudioManager*& TheService() {
    static AudioManager* service = nullptr;
    return service;
}

VolumeStore& WiredStore() {
    static VolumeStore store;
    return store;
}

void ApplyDb(const std::string& mixer, float decibels) {
    if (AudioDevice* device = AudioSystem::Device()) device->GetMixer().SetVolumeDb(mixer, decibels);
}

}  // namespace

// Running tweens are killed so that none goes on moving the mixer after the service. The check
// keeps a dying second copy from unregistering the real service.
AudioManager::~AudioManager() {
    for (auto& [mixer, tween] : _volumeTweens) tween.Kill();
    if (TheService() == this) TheService() = nullptr;
}

AudioManager* AudioManager::Instance() { return TheService(); }

void AudioManager::SetVolumeStore(VolumeStore store) { WiredStore() = std::move(store); }

AudioEmitter& AudioManager::DefaultEmitter(Object& parent) {
    Object& object = parent.AddChild("AudioEmitter");
    auto& emitter = object.Add<AudioEmitter>();
    emitter.audioSource = object.Add<AudioSource>();
    return emitter;
}

void AudioManager::Awake() {
    if (TheService()) {
        Destroy(GetObject());
        return;
    }
    TheService() = this;
    GetObject().SetParent(nullptr);
    World::Current().KeepAcrossScenes(GetObject());

    // An empty `get` is the sign that no store was wired.
    _volumes = WiredStore().get ? WiredStore() : VolumeStore::InMemory();
    // Read at each build, so an emitter template set after waking still makes the emitters beyond the first ten.
    auto build = [this](Object& parent) -> AudioEmitter& { return audioEmitterPrefab(parent); };
    _emittersPool.emplace(ObjectPoolUtil::CreateBasicPool<AudioEmitter>(build, GetObject()));
    ObjectPoolUtil::Prewarm(*_emittersPool, PrewarmedEmitters);
}

void AudioManager::Start() {
    // A second copy left `Awake` before taking a store, so it has no volumes to apply.
    if (TheService() != this) return;
    for (const auto& [mixer, volume] : _volumes.all()) {
        // Caught inside the loop, so one unknown group does not keep the others from getting their
        // volumes.
        try {
            // A volume of 1 becomes 0 dB, and 0.5 about -6 dB.
            ApplyDb(mixer, GainToDb(volume));
        } catch (const std::out_of_range&) {
            Log::Warning("The settings hold a volume for \"{}\", which the mixer does not have", mixer);
        }
    }
}

void AudioManager::Play(const Data::AudioData& audioData, Component* caller, std::optional<glm::vec3> position) {
    if (AudioManager* service = Instance()) service->PlaySound(audioData, caller, position);
}

void AudioManager::PlaySound(const Data::AudioData& audioData, Component* caller, std::optional<glm::vec3> position) {
    AudioEmitter& emitter = _emittersPool->Get();
    Component& owner = caller ? *caller : *this;
    // Also records the owner's id on the emitter. `ReleaseEmitter` finds the list by that id, so
    // it must be the one the emitter is listed under below.
    emitter.SetData(owner, audioData);
    // Listed before it plays: a sound that cannot play comes straight back from Play, and must find itself listed.
    ListOrNew(owner.Id()).emplace_back(emitter);
    emitter.Play(position);
}

void AudioManager::Stop(const Data::AudioData& audioData, Component* caller) {
    AudioManager* service = Instance();
    if (!service) return;
    if (const EmitterList* list = service->ListOf((caller ? *caller : *service).Id())) StopEach(*list, &audioData);
}

void AudioManager::StopAll(Component* caller) {
    AudioManager* service = Instance();
    if (!service || !caller) return;
    if (const EmitterList* list = service->ListOf(caller->Id())) StopEach(*list, nullptr);
}

void AudioManager::StopAll() {
    AudioManager* service = Instance();
    if (!service) return;
    // Copied before the first stop, because each stop changes the lists held by the service.
    std::vector<EmitterList> lists;
    for (const CallerEmitters& entry : service->_monoEmittersDict) lists.push_back(entry.emitters);
    for (const EmitterList& list : lists) StopEach(list, nullptr);
}

// A null `only` stops the whole list. Sounds are matched by address, so two assets that name the
// same clip are different sounds here.
void AudioManager::StopEach(const EmitterList& list, const Data::AudioData* only) {
    const EmitterList copy = list;  // each stop takes its emitter out of the list
    for (const Ref<AudioEmitter>& emitter : copy)
        if (emitter && (!only || emitter->Data() == only)) emitter->Stop();
}

void AudioManager::ReleaseEmitter(AudioEmitter& emitter) {
    AudioManager* service = Instance();
    if (!service) return;
    EmitterList* list = service->ListOf(emitter.CallerId());
    if (!list) return;
    const auto found = std::ranges::find(*list, &emitter);
    if (found == list->end()) return;
    // Erasing in place, rather than swapping with the last, keeps the remaining emitters in start
    // order.
    list->erase(found);
    service->_emittersPool->Release(emitter);
}

const AudioManager::EmitterList* AudioManager::EmittersOf(const Component* caller) const {
    return const_cast<AudioManager*>(this)->ListOf((caller ? *caller : *this).Id());
}

// The pointer leads into a vector, so it holds only until `ListOrNew` adds another caller.
AudioManager::EmitterList* AudioManager::ListOf(LifetimeId caller) {
    const auto found = std::ranges::find(_monoEmittersDict, caller, &CallerEmitters::caller);
    return found == _monoEmittersDict.end() ? nullptr : &found->emitters;
}

AudioManager::EmitterList& AudioManager::ListOrNew(LifetimeId caller) {
    if (EmitterList* list = ListOf(caller)) return *list;
    return _monoEmittersDict.emplace_back(CallerEmitters{caller, {}}).emitters;
}

void AudioManager::SetVolume(const std::string& mixer, float volume) {
    AudioManager* service = Instance();
    if (!service) return;
    service->_volumes.set(mixer, volume);
    ApplyDb(mixer, GainToDb(volume));
}

float AudioManager::GetVolume(const std::string& mixer) {
    AudioManager* service = Instance();
    return service ? service->_volumes.get(mixer) : 1.f;
}

void AudioManager::SetVolumeTween(const std::string& mixer, float volumeMultiplier, float duration) {
    AudioManager* service = Instance();
    if (!service) return;
    // The multiplier applies to the stored volume, not to the current level: stored 0.8 times 0.5
    // gives 0.4, about -8 dB, and a later call with 1 leads back to 0.8.
    const float volume = std::clamp(volumeMultiplier, 0.f, 1.f) * service->_volumes.get(mixer);
    AudioDevice* device = AudioSystem::Device();
    if (!device) return;
    // A silent end is the mixer's floor, not minus infinity, so every step on the way is a real level.
    const float to = std::max(GainToDb(volume), Mixer::SilentDb);
    // Starts from the level the mixer has now, so replacing a tween halfway causes no jump.
    const float from = std::max(device->GetMixer().VolumeDb(mixer), Mixer::SilentDb);
    Tween& running = service->_volumeTweens[mixer];
    // Without this, the old and new tweens would both write the group's level.
    running.Kill();
    running = Tweens::Value(from, to, duration, [mixer](float decibels) { ApplyDb(mixer, decibels); });
}

}  // namespace Audio

#pragma once

#include <glm/glm.hpp>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/services/audio/volume_store.h"
#include "core/services/pools/object_pool_util.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"

namespace Audio::Components {
class AudioEmitter;
}
namespace Audio::Data {
class AudioData;
}

/// The audio service: plays authored sounds on pooled emitters, remembers which component asked for each sound so
/// that a feature can stop its own, and keeps one linear volume per mixer group in a `VolumeStore` (the settings
/// section), put on the device's mixer in decibels (20 log10 of the volume).
///
/// Lifetime: one instance for the whole run, moved to the top of the hierarchy and kept across scene loads; a second
/// copy destroys its own object. It takes the store wired by `SetVolumeStore` when it wakes (one in memory when none
/// is), and puts the stored volumes on the mixer when it starts. Every entry point is static; with no service they
/// do nothing, so presentation never breaks game logic.
///
/// An emitter is either in the pool, inactive, or playing, active and in its caller's list, until its sound ends or
/// is stopped. A caller's list is made on its first sound and kept for the run; it is keyed by the caller's lifetime
/// id, so the sounds of a caller destroyed while they play still come back: those that end by themselves at their
/// end, its loops at `StopAll()`. Without an audio device sounds cannot play and return at once; volumes are still
/// stored.
namespace Audio {

class AudioManager final : public Component {
public:
    static constexpr int ExecutionOrder = 10'100;
    static constexpr int PrewarmedEmitters = 10;

    using EmitterList = std::vector<Ref<Components::AudioEmitter>>;

    /// Builds one emitter under the given parent: an `AudioEmitter` with its `AudioSource`.
    ObjectPoolUtil::Builder<Components::AudioEmitter> audioEmitterPrefab = DefaultEmitter;
    /// The emitters playing for one caller, in start order.
    struct CallerEmitters {
        LifetimeId caller;
        EmitterList emitters;
    };
    /// One entry per caller, in the order of their first sounds, kept for the run.
    std::vector<CallerEmitters> _monoEmittersDict;

    ~AudioManager() override;

    static AudioManager* Instance();
    /// Wiring, before the service wakes: where the volumes are kept.
    static void SetVolumeStore(VolumeStore store);

    /// Plays a sound for `caller`, or for the service itself when there is none.
    static void Play(const Data::AudioData& audioData, Component* caller = nullptr,
                     std::optional<glm::vec3> position = std::nullopt);
    /// Stops the caller's emitters that play this sound; no caller means the service's own sounds.
    static void Stop(const Data::AudioData& audioData, Component* caller = nullptr);
    /// Stops every sound of a caller; an absent caller stops nothing.
    static void StopAll(Component* caller);
    static void StopAll();

    /// Stores a group's linear volume in the settings and puts it on the mixer at once.
    static void SetVolume(const std::string& mixer, float volume);
    /// Moves the group's mixer level over `duration` seconds to its stored volume times `volumeMultiplier` (held to
    /// 0..1); the stored volume stays. A new tween of the group replaces one still running.
    static void SetVolumeTween(const std::string& mixer, float volumeMultiplier, float duration);
    /// The group's stored volume; a group without one is given 1 and keeps it. 1 without a service.
    static float GetVolume(const std::string& mixer);

    /// Takes a finished or stopped emitter out of its caller's list and back into the pool. An emitter that is not
    /// in a list is left alone, so it can never enter the pool twice.
    static void ReleaseEmitter(Components::AudioEmitter& emitter);

    /// The emitters playing for a caller (the service's own for none), or null before its first sound.
    const EmitterList* EmittersOf(const Component* caller) const;
    const ObjectPool<Components::AudioEmitter>& Pool() const { return *_emittersPool; }

    static Components::AudioEmitter& DefaultEmitter(Object& parent);

private:
    void Awake() override;
    void Start() override;

    void PlaySound(const Data::AudioData& audioData, Component* caller, std::optional<glm::vec3> position);
    static void StopEach(const EmitterList& list, const Data::AudioData* only);
    EmitterList* ListOf(LifetimeId caller);
    EmitterList& ListOrNew(LifetimeId caller);

    std::optional<ObjectPool<Components::AudioEmitter>> _emittersPool;
    VolumeStore _volumes;
    std::map<std::string, Tween> _volumeTweens;
};

}  // namespace Audio

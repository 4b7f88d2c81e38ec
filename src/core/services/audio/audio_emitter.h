#pragma once

#include <glm/glm.hpp>

#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class AudioSource;

namespace Audio::Data {
class AudioData;
}

/// One pooled voice of the audio service: it plays one sound at a time for one caller. A sound that does not loop
/// is watched from `Play` on, once at once and then every frame, and the emitter stops itself as soon as its source
/// no longer plays (a clip that is missing or cannot play is caught by the first look). `Stop` hands the emitter back
/// to the service; stopping an emitter that is not playing does nothing. Playing before `SetData` throws.
namespace Audio::Components {

class AudioEmitter : public Component {
public:
    Ref<AudioSource> audioSource;

    /// The component the current sound belongs to; the caller's id stays the emitter's key after the caller is gone.
    Component* Caller() const { return _caller.Get(); }
    LifetimeId CallerId() const { return _callerId; }
    void SetCaller(Component& caller);
    const Data::AudioData* Data() const { return _data; }
    bool IsPlaying() const { return _playing; }

    void SetData(Component& caller, const Data::AudioData& data);
    /// Starts the sound, placed at `worldPosition` when one is given.
    void Play(std::optional<glm::vec3> worldPosition = std::nullopt);
    void Stop();

private:
    Routine CheckStop();

    Ref<Component> _caller;
    LifetimeId _callerId;
    const Data::AudioData* _data = nullptr;
    RoutineHandle _checkStopCo;
    bool _playing = false;
};

}  // namespace Audio::Components

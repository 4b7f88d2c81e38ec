#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class AudioSource;

namespace Audio::Data {
class AudioData;
}

/// The designer preview of one sound (see `AudioData::TestSound`): it plays on an audio source of its own object,
/// outside the service's pool and the callers' lists. `Stop` destroys the preview object at once.
namespace Audio::Components {

class AudioTester : public Component {
public:
    /// Uses the source on its object, adding one when there is none, and sets the sound on it as an emitter does.
    void SetData(const Data::AudioData& data);
    /// Starts the sound again from its beginning.
    void Play();
    void Stop();
    bool IsPlaying() const;

private:
    Ref<AudioSource> _source;
};

}  // namespace Audio::Components

#pragma once

#include <glm/glm.hpp>

#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <string_view>

#include "engine/data/resources.h"
#include "engine/scene/ref.h"

class AudioSource;

namespace Audio {
class Clip;
}

namespace Audio::Components {
class AudioTester;
}

/// One authored sound: which clip, which mixer group it is routed to, the ranges its linear volume and pitch are
/// drawn from on every play, how far it is placed in the world and whether it loops. Loaded once and read-only while
/// the game runs; only the designer preview (`TestSound`) keeps state on it.
///
/// `audioClip` is the baked WAV's path below the assets folder without ".wav" ("sounds/ui/button_tap"). The clip is
/// decoded on a worker thread from the moment the sound is read, so that its first play, often the frame of a tap,
/// need not read and decode the file; that play waits for the worker if need be, and the clip is kept. A missing or
/// unreadable file is logged once, at that first play, and gives no clip, which plays nothing.
namespace Audio::Data {

class AudioData : public Asset {
public:
    std::string audioClip;
    std::string mixer = "Sfx";
    glm::vec2 volume{1, 1};
    glm::vec2 pitch{1, 1};
    float spatialBlend = 0;
    bool loop = false;
    std::string notes;

    void Fields(Archive& archive) override;

    /// The authored sound of this name, ScriptableData/Audio/<name>; null when there is none.
    static const AudioData* Named(std::string_view name);

    std::shared_ptr<const Audio::Clip> AudioClip() const;
    /// A clip made in code, in place of the file (sounds built by tools and tests).
    void SetAudioClip(std::shared_ptr<const Audio::Clip> clip);
    const std::string& Mixer() const { return mixer; }
    glm::vec2 Volume() const { return volume; }
    glm::vec2 Pitch() const { return pitch; }
    float SpatialBlend() const { return spatialBlend; }
    bool Loop() const { return loop; }

    /// Designer preview: plays this sound on a hidden object of its own, replacing a preview already running.
    void TestSound();
    void StopTest();
    bool IsTestPlaying() const;

private:
    std::filesystem::path ClipFile() const;

    Ref<Components::AudioTester> _audioTester;
    mutable std::shared_ptr<const Audio::Clip> _clip;
    mutable std::shared_future<std::shared_ptr<const Audio::Clip>> _decoding;
    std::string _decodingClip;
    mutable bool _clipTried = false;
};

/// Puts a sound on a source as every play does: clip, group, a volume and a pitch drawn from their ranges (both
/// ends included), spatial blend and loop.
void Configure(AudioSource& source, const AudioData& data);

}  // namespace Audio::Data

#pragma once

#include <string>

#include "engine/scene/component.h"

class Slider;

/// Binds a settings slider on its object to one mixer group's volume. When it first appears it sets the slider's
/// range to 0.0001 (-80 dB, the mixer's silence) up to 1 and shows the group's stored volume (storing 1 for a group
/// that has none) without raising the slider's change; from then on every change stores the new volume through
/// `Audio::AudioManager::SetVolume`. Needs a `Slider` on its object; without one it throws when it starts.
namespace Audio::Components {

class VolumeSlider : public Component {
public:
    static constexpr float Lowest = 0.0001f;

    std::string mixer = "Master";

protected:
    void Start() override;

private:
    void Changed(float value);

    Slider* _slider = nullptr;
};

}  // namespace Audio::Components

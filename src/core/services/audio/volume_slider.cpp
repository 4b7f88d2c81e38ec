/*
 * Ties a UI slider to `AudioManager` both ways: the stored volume places the handle at start, and
 * later moves go back through `SetVolume`.
 */
#include "core/services/audio/volume_slider.h"

#include <algorithm>
#include <stdexcept>

#include "core/services/audio/audio_manager.h"
#include "engine/scene/object.h"
#include "engine/ui/controls.h"

namespace Audio::Components {

void VolumeSlider::Start() {
    _slider = GetObject().Get<Slider>();
    if (!_slider) throw std::logic_error("A volume slider needs a Slider on " + GetObject().name);
    _slider->minValue = Lowest;
    _slider->maxValue = 1;
    const float stored = AudioManager::GetVolume(mixer);
    // A stored 0 is shown as 0.0001, the slider's lowest value.
    _slider->SetValue(std::max(Lowest, stored), false);
    _slider->OnValueChanged.Add(this, &VolumeSlider::Changed);
}

void VolumeSlider::Changed(float value) { AudioManager::SetVolume(mixer, value); }

}  // namespace Audio::Components

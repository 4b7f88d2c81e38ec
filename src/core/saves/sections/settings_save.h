#pragma once

#include <string>

#include "core/saves/s_dictionary.h"
#include "core/saves/save_data.h"

/// The settings section ("Settings.dat"): the vibration switch, the chosen language and the volume of each audio-mixer
/// group. No migration steps.
class SettingsSave final : public SaveData {
public:
    bool Vibration() const { return vibration; }
    void SetVibration(bool value);
    /// A switch that nothing in the game reads or changes; kept because saved files carry it.
    bool AudioEnabled() const { return audioEnabled; }
    void SetAudioEnabled(bool value);
    /// The locale code the player chose; empty when none was.
    const std::string& Language() const { return language; }
    void SetLanguage(std::string value);

    /// Linear volume, 0 to 1, by mixer group name.
    const SDictionary<std::string, float>& Mixers() const { return audioMixers; }
    /// A group without an entry gets one at 1.0, which marks the section.
    float GetVolume(const std::string& mixer);
    void SetVolume(const std::string& mixer, float volume);

    std::vector<Step> UpdateFunctions() override { return {}; }
    void Init() override;
    /// Volumes outside 0 to 1 are repaired to the nearer end.
    void Start() override;
    void Fields(Archive& archive) override;

private:
    bool vibration = true;
    bool audioEnabled = true;
    std::string language;
    SDictionary<std::string, float> audioMixers;
};

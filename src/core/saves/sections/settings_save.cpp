/*
 * Stores the player's settings as given and marks the section dirty on each setter call, even when
 * the value is the one already held.
 */
#include "core/saves/sections/settings_save.h"

void SettingsSave::SetVibration(bool value) {
    vibration = value;
    SetDirty();
}

void SettingsSave::SetAudioEnabled(bool value) {
    audioEnabled = value;
    SetDirty();
}

void SettingsSave::SetLanguage(std::string value) {
    language = std::move(value);
    SetDirty();
}

// Reading can write: the first query for a group leaves an entry behind, so later loops over the
// mixers include it.
float SettingsSave::GetVolume(const std::string& mixer) {
    if (const float* volume = audioMixers.TryGet(mixer)) return *volume;
    audioMixers.Set(mixer, 1.f);
    SetDirty();
    return 1.f;
}

void SettingsSave::SetVolume(const std::string& mixer, float volume) {
    audioMixers.Set(mixer, volume);
    SetDirty();
}

void SettingsSave::Init() {
    vibration = true;
    audioEnabled = true;
    version = 0;
}

void SettingsSave::Start() {
    // The binding is a reference, so the repair lands in the dictionary itself: 1.4 becomes 1.
    for (auto& [mixer, volume] : audioMixers) KeepInRange(mixer + " volume", volume, 0.f, 1.f);
}

void SettingsSave::Fields(Archive& archive) {
    SaveData::Fields(archive);
    archive("vibration", vibration);
    archive("audioEnabled", audioEnabled);
    archive("language", language);
    archive("audioMixers", audioMixers);
}

/*
 * Wraps the settings section's volume calls in three closures, so the audio service reads, writes
 * and lists volumes without knowing the save system.
 */
#include "core/saves/settings_volume_store.h"

#include "core/saves/save_load_manager.h"

Audio::VolumeStore SettingsVolumeStore() {
    // Looked up at each call, so building the store does not touch the manager.
    const auto settings = []() -> SettingsSave& { return SaveLoadManager::Instance().settingsSave; };
    return {
        .get = [settings](const std::string& mixer) { return settings().GetVolume(mixer); },
        .set = [settings](const std::string& mixer, float volume) { settings().SetVolume(mixer, volume); },
        .all =
            [settings] {
                std::vector<std::pair<std::string, float>> volumes;
                for (const auto& [mixer, volume] : settings().Mixers()) volumes.emplace_back(mixer, volume);
                return volumes;
            },
    };
}

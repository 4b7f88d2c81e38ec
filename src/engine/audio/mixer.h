#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// The mix's groups and their volumes. Every group is routed into a parent up to "Master", and its level is an
/// exposed parameter in decibels named exactly like the group: 0 dB leaves the sound as it is, -80 dB or less (or
/// minus infinity) is silence, and levels above +20 dB are held there. "Master", "Music", "Sfx" and "UI" exist from
/// the start. Naming a group that does not exist throws std::out_of_range.
namespace Audio {

class Mixer {
public:
    static constexpr float SilentDb = -80;
    static constexpr float LoudestDb = 20;

    Mixer();

    void AddGroup(std::string_view name, std::string_view parent = "Master");
    bool HasGroup(std::string_view name) const;

    void SetVolumeDb(std::string_view group, float decibels);
    float VolumeDb(std::string_view group) const;
    /// The linear factor that the group and all its parents put on a sound.
    float Gain(std::string_view group) const;

    /// Called after every change of a level, so that playing sounds follow at once.
    void SetOnChanged(std::function<void()> onChanged) { _onChanged = std::move(onChanged); }

private:
    struct Group {
        std::string name;
        int parent;  ///< -1 for Master
        float decibels = 0;
    };

    int IndexOf(std::string_view name) const;

    std::vector<Group> _groups;
    std::function<void()> _onChanged;
};

/// 20 log10(gain); a gain of 0 is minus infinity.
float GainToDb(float gain);
/// The inverse, with the mixer's floor: at or below -80 dB the gain is 0.
float DbToGain(float decibels);

}  // namespace Audio

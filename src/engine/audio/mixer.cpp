/*
 * Keeps the mix groups in one flat vector, each holding the index of its parent, so a group's gain
 * is the product of the gains met on the walk up to Master. Names are turned into indices by
 * IndexOf, which throws when there is no match.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace Audio {

float GainToDb(float gain) { return 20 * std::log10(gain); }

float DbToGain(float decibels) {
    if (!(decibels > Mixer::SilentDb)) return 0;  // also NaN
    return std::pow(10.f, std::min(decibels, Mixer::LoudestDb) / 20);
}

Mixer::Mixer() {
    // Master goes in directly, since AddGroup would look for a parent that isn't there yet.
    _groups.push_back({"Master", -1});
    for (const char* name : {"Music", "Sfx", "UI"}) AddGroup(name);
}

void Mixer::AddGroup(std::string_view name, std::string_view parent) {
    if (HasGroup(name)) throw std::invalid_argument(fmt::format("The mixer already has a group '{}'", name));
    // A parent has to exist first, so parents come before their children and the walk in Gain
    // ends.
    _groups.push_back({std::string(name), IndexOf(parent)});
}

bool Mixer::HasGroup(std::string_view name) const {
    return std::ranges::any_of(_groups, [&](const Group& group) { return group.name == name; });
}

int Mixer::IndexOf(std::string_view name) const {
    const auto found = std::ranges::find(_groups, name, &Group::name);
    if (found == _groups.end()) throw std::out_of_range(fmt::format("The mixer has no group '{}'", name));
    return static_cast<int>(found - _groups.begin());
}

void Mixer::SetVolumeDb(std::string_view group, float decibels) {
    _groups[static_cast<std::size_t>(IndexOf(group))].decibels = std::min(decibels, LoudestDb);
    if (_onChanged) _onChanged();
}

float Mixer::VolumeDb(std::string_view group) const {
    return _groups[static_cast<std::size_t>(IndexOf(group))].decibels;
}

float Mixer::Gain(std::string_view group) const {
    float gain = 1;
    // Sfx and Master both at -20 dB give 0.1 * 0.1 = 0.01.
    for (int index = IndexOf(group); index >= 0; index = _groups[static_cast<std::size_t>(index)].parent)
        gain *= DbToGain(_groups[static_cast<std::size_t>(index)].decibels);
    return gain;
}

}  // namespace Audio

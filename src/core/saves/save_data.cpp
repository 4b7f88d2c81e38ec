/*
 * Brings a loaded section up to date: runs its outstanding migration steps and clamps out-of-range
 * numbers for its fix-up code. Both log under the section's class name, and a clamp that changes a
 * value also marks the section dirty.
 */
#include "core/saves/save_data.h"

#include <fmt/format.h>

#include "core/saves/save_errors.h"
#include "platform/log.h"

void SaveData::CheckVersionUpdate() {
    const std::vector<Step> steps = UpdateFunctions();
    const auto count = static_cast<int32_t>(steps.size());
    const std::string name = Name();
    // With three steps, a saved version 1 runs steps 1 and 2, a negative one runs all three, and 5
    // runs none.
    for (int32_t i = std::max(version, 0); i < count; ++i) {
        Log::Warning("{} updated from version {} to {}", name, i, i + 1);
        try {
            steps[static_cast<size_t>(i)]();
        } catch (const std::exception& error) {
            SaveErrors::Report(
                fmt::format("Error while updating {} from version {} to {}: {}", name, i, i + 1, error.what()));
        }
    }
    // Set even when a step failed, so once the section is saved that step is not tried again.
    version = count;
}

namespace {

template <class T>
bool Repair(const SaveData& section, std::string_view field, T& value, T low, T high) {
    // NaN compares false both ways, and is out of range too.
    if (value >= low && value <= high) return false;
    // NaN fails this comparison too and becomes the low bound; 12 in [0, 10] becomes 10.
    const T repaired = value > high ? high : low;
    Log::Warning("{}: {} was {}, out of range: set to {}", section.Name(), field, value, repaired);
    value = repaired;
    return true;
}

}  // namespace

bool SaveData::KeepInRange(std::string_view field, int32_t& value, int32_t low, int32_t high) {
    return Repaired(Repair(*this, field, value, low, high));
}

bool SaveData::KeepInRange(std::string_view field, int64_t& value, int64_t low, int64_t high) {
    return Repaired(Repair(*this, field, value, low, high));
}

bool SaveData::KeepInRange(std::string_view field, float& value, float low, float high) {
    return Repaired(Repair(*this, field, value, low, high));
}

bool SaveData::Repaired(bool repaired) {
    if (repaired) SetDirty();
    return repaired;
}

std::string SaveData::Name() const {
    // The object is polymorphic, so this yields the derived section's type, not the base.
    std::string full = Types::Readable(typeid(*this));
    const auto colons = full.rfind("::");
    return colons == std::string::npos ? full : full.substr(colons + 2);
}

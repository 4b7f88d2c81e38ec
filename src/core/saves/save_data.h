#pragma once

#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/archive.h"

/// Base of the ten save sections: one class, one file each, owned by the save store for the whole run.
///
/// `version` (always the first key of the file) counts the migration steps already applied. After a section has
/// been read, the store runs the steps from that version on, in order (`CheckVersionUpdate`), then `Start`; a new
/// save gets `Init` instead of a reading, then `Start`. Every operation that changes a section marks it dirty, and the
/// store writes it at the end of the frame; the dirty flag is never saved.
class SaveData : public Serializable {
public:
    using Step = std::function<void()>;

    int32_t version = 0;

    bool Dirty() const { return _dirty; }
    void SetDirty(bool dirty = true) { _dirty = dirty; }

    /// The migration steps, bound to this section: step i turns data of version i into version i + 1.
    virtual std::vector<Step> UpdateFunctions() = 0;
    /// Makes this a new save. Leaves `version` at the number of steps.
    virtual void Init() { version = static_cast<int32_t>(UpdateFunctions().size()); }
    /// Fix-up after loading, and after `Init` for a new save.
    virtual void Start() {}

    void Fields(Archive& archive) override { archive("version", version); }

    /// Runs the pending steps in order. A failing step is reported and the next one still runs; `version` ends at the
    /// number of steps, also when the saved one was greater.
    void CheckVersionUpdate();

    /// The class's name without namespace, for messages: "PlayerSave".
    std::string Name() const;

    /// Brings a value read from a damaged file back into [low, high], for the fix-ups of `Start`: a warning names the
    /// section, the field and both values, and the section is marked dirty, so that the repair is written at the end
    /// of the first frame and the next start reads it without a word. Returns whether the value had to be repaired.
    bool KeepInRange(std::string_view field, int32_t& value, int32_t low, int32_t high);
    bool KeepInRange(std::string_view field, int64_t& value, int64_t low, int64_t high);
    bool KeepInRange(std::string_view field, float& value, float low, float high);

private:
    bool Repaired(bool repaired);

    bool _dirty = false;
};

/// The parts of a section's life that need features above the core (the catalogue, the mini-game states, the
/// battle deck): the owning feature fills them in at start-up. A step that nobody linked fails like any other
/// failing step, so the gap is reported rather than skipped in silence.
template <class Section, size_t StepCount>
struct SectionLinks {
    std::array<const char*, StepCount> stepNames{};
    std::array<std::function<void(Section&)>, StepCount> steps{};
    /// Runs after the base `Init`.
    std::function<void(Section&)> init;
    /// Runs after the section's own fix-up.
    std::function<void(Section&)> start;

    std::vector<SaveData::Step> Bind(Section& section) const {
        std::vector<SaveData::Step> bound;
        for (size_t i = 0; i < StepCount; ++i)
            bound.push_back([this, &section, i] {
                if (!steps[i]) throw std::logic_error(std::string(stepNames[i]) + " is not linked");
                steps[i](section);
            });
        return bound;
    }
};

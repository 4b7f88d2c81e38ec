#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class Image;
class PackPool;

namespace UI::ProgressionMap {

class CheckPointUI;
class ProgressionMapCardCheckpoint;

/// The map's section of one pack pool: its main checkpoint and one card checkpoint per hit the pool needs.
class ProgressionMapSectionUI : public Component {
public:
    Ref<CheckPointUI> checkpoint;
    std::vector<Ref<ProgressionMapCardCheckpoint>> cardCheckpoints;
    const PackPool* packPool = nullptr;
    Ref<Image> backgroundImage;

    const PackPool* GetPackPool() const { return packPool; }
    CheckPointUI& CheckPoint() const { return *checkpoint; }
    const std::vector<Ref<ProgressionMapCardCheckpoint>>& CardCheckpoints() const { return cardCheckpoints; }

    /// `checkPointIndex` hits found (-1: the pool is not reached); `active` for the player's current pool, whose
    /// next hit then shows as current.
    void Refresh(int checkPointIndex, bool active);
    /// Puts the pool's map background behind the section.
    void OnPackPoolChanged();

protected:
    void Awake() override;
};

}  // namespace UI::ProgressionMap

#pragma once

#include <vector>

#include "engine/localisation/localized_string.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class CanvasGroup;
class Image;
class LocalizedLabel;
class Object;
namespace Kit {
class ProgressBar;
}
namespace UI::ProgressionMap {
class ProgressionMapCardCheckpoint;
}

namespace ProgressionShop {

/// The Home tab's bar of the current pack pool: the hits found against those the next pool needs, with the
/// checkpoint cards of both pools (or "coming soon" after the last one). Tapping it opens the progression map.
/// Shown from the home shop's start until it is left, while the Home tab is selected.
class PackPoolProgressBarUI : public Component {
public:
    Ref<Kit::ProgressBar> progressionBar;
    Ref<Image> startBadgeImage;
    Ref<LocalizedLabel> startBadgeText;
    Ref<Image> endBadgeImage;
    Ref<LocalizedLabel> endBadgeText;
    /// Shown when no pool follows.
    Ref<Object> endLockedUI;
    /// One per hit, counted from the first.
    std::vector<Ref<UI::ProgressionMap::ProgressionMapCardCheckpoint>> cards;
    LocalizedString comingSoonString;

    void UpdateUI();
    void SetActive(bool active);
    void OnBarClicked();

protected:
    void Awake() override;

private:
    Ref<CanvasGroup> _canvasGroup;
};

}  // namespace ProgressionShop

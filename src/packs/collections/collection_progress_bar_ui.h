#pragma once

#include "engine/localisation/localized_string.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class LocalizedLabel;
class Scene;
namespace Kit {
class ProgressBar;
}

/// The owned-cards bar over the collection shelf: shown while the shelf is the state for a set opened from the
/// collections screen (not during a promo box), hidden when the shelf is left.
class CollectionProgressBarUI : public Component {
public:
    Ref<Kit::ProgressBar> progressionBar;
    Ref<LocalizedLabel> titleText, progressionText;
    LocalizedString collectedCardsString{"Collections", "collections-collected"};

    void UpdateUI(int setIndex);
    void SetActive(bool active);

private:
    void Awake() override;
    void OnDestroy() override;
    void OnCollectionEnter();
    void OnCollectionExit() { SetActive(false); }
};

void BuildCollectionProgressBar(Scene& scene);

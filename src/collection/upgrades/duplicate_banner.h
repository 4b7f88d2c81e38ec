#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class CanvasGroup;

namespace UpgradeSystem {

/// Marks the duplicate banner of a revealed card's overlay, so the upgrade presentation can fade it.
class DuplicateBanner : public Component {
public:
    /// The banner's canvas group, looked up on first use and kept; null when it has none.
    CanvasGroup* CG();

private:
    Ref<CanvasGroup> _group;
};

}  // namespace UpgradeSystem

/*
 * Looks up the canvas group on its own object; a failed lookup is tried again next call.
 */
#include "collection/upgrades/duplicate_banner.h"

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"

namespace UpgradeSystem {

CanvasGroup* DuplicateBanner::CG() {
    if (!_group) _group = GetObject().Get<CanvasGroup>();
    return _group.Get();
}

}  // namespace UpgradeSystem

#include "liveops/liveops_view.h"

#include "liveops/shop/ui/shop_ui_view.h"

void BuildLiveOps(Scene& scene) { IAPSystem::BuildShop(scene); }

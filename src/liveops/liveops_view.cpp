#include "liveops/liveops_view.h"

#include "liveops/daily_tasks/ui/tasks_ui_view.h"
#include "liveops/shop/ui/shop_ui_view.h"

void BuildLiveOps(Scene& scene) {
    IAPSystem::BuildShop(scene);
    GameTasks::BuildDailyTasks(scene);
}

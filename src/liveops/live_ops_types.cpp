/*
 * Binds C++ classes to the string names by which authored data picks them, in one function that
 * runs straight through. The strings are independent of the C++ names, so a class can be renamed
 * freely, but changing a string cuts off the data that uses it. Registration has to happen before
 * such data is loaded.
 */
#include "liveops/live_ops_types.h"

#include "liveops/daily_tasks/task.h"
#include "liveops/daily_tasks/tasks_manager.h"
#include "liveops/live_events/game_event_data.h"
#include "liveops/lucky_spin/lucky_spin_settings.h"
#include "liveops/notifications/notifications_manager.h"
#include "liveops/shop/iap_bundle.h"
#include "liveops/shop/shop_catalogue.h"

void RegisterLiveOpsTypes() {
    Types::Register<LuckySpin::LuckySpinSettings>("LuckySpinSettings");
    Types::Register<LocalNotifications::NotificationsSettings>("NotificationsSettings");
    Types::Register<LocalNotifications::Conditions::AlwaysCondition>("AlwaysCondition");
    Types::Register<LocalNotifications::Conditions::TimerPriceEndedCondition>("TimerPriceEndedCondition");

    using namespace IAPSystem;
    // The using directives in this function add up instead of replacing each other: from here on
    // names are looked up in IAPSystem as well, and further down in the product, event and task
    // namespaces too. A class name that exists in two of them becomes ambiguous and needs its full
    // qualification, as the notification classes above have.
    Types::Register<IAPBundle>("IAPBundle");
    Types::Register<ShopCatalogue>("ShopCatalogue");
    Types::Register<Purchase::PurchasableResultMessages>("PurchasableResultMessages");
    Types::Register<Purchase::CurrencyPrice>("CurrencyPrice");
    Types::Register<Purchase::DynamicCurrencyPrice>("DynamicCurrencyPrice");
    Types::Register<Purchase::TimerPrice>("TimerPrice");
    Types::Register<Purchase::RvTimerPrice>("RvTimerPrice");
    using namespace IAPSystem::Data::Product;
    Types::Register<CurrencyProduct>("CurrencyProduct");
    Types::Register<CurrencyIncrementPercentProduct>("CurrencyIncrementPercentProduct");
    Types::Register<NoAdsProduct>("NoAdsProduct");
    Types::Register<NoAdsSingleProduct>("NoAdsSingleProduct");
    Types::Register<PackProduct>("PackProduct");
    Types::Register<PackProductCurrent>("PackProductCurrent");
    Types::Register<SuperPackProductCurrent>("SuperPackProductCurrent");
    Types::Register<SingleCardProduct>("SingleCardProduct");
    Types::Register<SuperHitProductByPool>("SuperHitProductByPool");
    Types::Register<SuperHitProductCurrent>("SuperHitProductCurrent");

    using namespace GameEvents;
    Types::Register<PRTournamentEventData>("PRTournamentEventData");
    Types::Register<PRChallengeLevelEventData>("PRChallengeLevelEventData");
    Types::Register<TRTournamentEventData>("TRTournamentEventData");
    Types::Register<TRChallengeLevelEventData>("TRChallengeLevelEventData");

    using namespace GameTasks;
    // The task module registers a set of its own classes through this call; the lines after it add
    // the settings and the task types named here. A new task type needs an entry in one of the two
    // places before data can name it.
    RegisterTaskClasses();
    Types::Register<DailyTasksSettings>("DailyTasksSettings");
    Types::Register<MinigameTask>("MinigameTask");
    Types::Register<NewCardTask>("NewCardTask");
    Types::Register<SellXCardsTask>("SellXCardsTask");
    Types::Register<XPacksTask>("XPacksTask");
    Types::Register<TrophyMatchTask>("TrophyMatchTask");
    Types::Register<DestroyXBattleCards>("DestroyXBattleCards");
    Types::Register<SurviveWithXBattleCards>("SurviveWithXBattleCards");
}

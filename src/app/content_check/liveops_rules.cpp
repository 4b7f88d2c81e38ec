/*
 * Checks the live-ops content in four independent passes: daily task plans, the lucky wheel, the
 * shop and the local notifications. Each pass gathers its objects from the context by type and
 * adds faults to it, so the passes share nothing else and one with faults does not hold back the
 * next. The daily task and shop passes need exactly one settings object and stop early without it.
 * The shop pass ends by comparing the exchange rates between Gems and Money across all bundles.
 */
#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <map>

#include "app/content_check/content_rules.h"
#include "collection/currencies/currency.h"
#include "collection/rewards/reward_kinds.h"
#include "liveops/daily_tasks/task.h"
#include "liveops/daily_tasks/tasks_manager.h"
#include "liveops/lucky_spin/lucky_spin_settings.h"
#include "liveops/notifications/notifications_manager.h"
#include "liveops/shop/iap_bundle.h"
#include "liveops/shop/shop_catalogue.h"

namespace {

using namespace IAPSystem;
using namespace IAPSystem::Data::Product;

// A day in minutes, 1440. The daily refresh may equal it, while a shop timer must stay below it.
constexpr float MaxPeriodMinutes = 24 * 60;
constexpr int WheelPockets = 6;

bool IsMinigameTask(const GameTasks::Task& task) { return dynamic_cast<const GameTasks::MinigameTask*>(&task); }

/// A row draws on a fresh save when some task of its kind and difficulty needs no mini-game beyond the first.
bool RowDrawsOnAFreshSave(const ContentContext& context, const GameTasks::TaskTypeSelector& row) {
    // A row without a kind can match no task, so it cannot draw; DailyTasks reports such rows
    // separately.
    const auto type = row.TaskType();
    if (!type) return false;
    // The typeid comparison wants the exact class, so a task of a class derived from the row's
    // kind does not count. One match is enough: a task of the entry's difficulty, in an entry that
    // asks for more than none, that is not a mini-game task.
    for (const GameTasks::DifficultyData& entry : row.Difficulties())
        for (const GameTasks::Task* task : context.All<GameTasks::Task>())
            if (std::type_index(typeid(*task)) == *type && task->difficulty == entry.difficultyMode &&
                entry.amount > 0 && !IsMinigameTask(*task))
                return true;
    return false;
}

void DailyTasks(ContentContext& context) {
    const auto settings = context.All<GameTasks::DailyTasksSettings>();
    // Both none and several are faults, and the path is named because there is no single object to
    // blame. The tasks themselves are not checked either until this holds.
    if (settings.size() != 1) {
        context.Fault(GameTasks::DailyTasksSettings::Path, "", std::to_string(settings.size()) + " settings",
                      "exactly one");
        return;
    }
    const GameTasks::DailyTasksSettings& plans = *settings.front();
    if (plans.refreshTimeInMinutes <= 0 || plans.refreshTimeInMinutes > MaxPeriodMinutes)
        context.Fault(&plans, "refreshTimeInMinutes", fmt::format("{}", plans.refreshTimeInMinutes), "1 to 1440");
    if (plans.allDailyTasksList.empty()) context.Fault(&plans, "allDailyTasksList", "no plan", "at least one plan");
    for (size_t i = 0; i < plans.allDailyTasksList.size(); ++i) {
        const GameTasks::DailyTasks& plan = plans.allDailyTasksList[i];
        if (!plan.BestReward())
            context.Fault(&plans, fmt::format("allDailyTasksList[{}].bestReward", i), "none", "a reward");
        for (const GameTasks::TaskTypeSelector& row : plan.DailyTasksTypes())
            if (!row.TaskType())
                context.Fault(&plans, fmt::format("allDailyTasksList[{}].dailyTasks", i), "a row of no kind",
                              "a task kind");
    }
    // Only the first plan is held to this. A first plan without rows is reported too, since
    // none_of is true for an empty range.
    if (!plans.allDailyTasksList.empty() &&
        std::ranges::none_of(plans.allDailyTasksList.front().DailyTasksTypes(),
                             [&](const auto& row) { return RowDrawsOnAFreshSave(context, row); }))
        context.Fault(&plans, "allDailyTasksList[0]", "no task a fresh save can draw",
                      "a row whose kind has a task that needs no mini-game");
    for (const GameTasks::Task* task : context.All<GameTasks::Task>()) {
        // An amount of 0 would be a task with nothing to do.
        if (task->amountToComplete <= 0)
            context.Fault(task, "amountToComplete", std::to_string(task->amountToComplete), "1 or more");
        if (!task->Reward()) context.Fault(task, "reward", "none", "a reward");
        // The stored name has to resolve to a mini-game type; the name itself is reported so that
        // a misspelling shows.
        if (const auto* minigame = dynamic_cast<const GameTasks::MinigameTask*>(task);
            minigame && !minigame->minigame.MinigameType())
            context.Fault(task, "minigame", minigame->minigame.fullName, "one of the level mini-games");
    }
}

void Wheel(ContentContext& context) {
    for (const LuckySpin::LuckySpinSettings* wheel : context.All<LuckySpin::LuckySpinSettings>()) {
        const auto& pockets = wheel->rewardsWeights;
        // A wrong count does not end the check; the pockets that are there are still examined
        // below.
        if (pockets.size() != WheelPockets)
            context.Fault(wheel, "rewardsWeights", std::to_string(pockets.size()) + " pockets", "6 pockets");
        float total = 0;
        for (size_t i = 0; i < pockets.size(); ++i) {
            const Reward* reward = pockets[i].Reward();
            // A pocket without a reward gives null from both casts, so it is reported as another
            // kind.
            const bool currency = dynamic_cast<const CurrencyReward*>(reward) != nullptr;
            if (!currency && !dynamic_cast<const LuckySpinCardReward*>(reward))
                context.Fault(wheel, fmt::format("rewardsWeights[{}].reward", i), "another kind",
                              "a currency or a lucky card");
            if (pockets[i].Weight() < 0)
                context.Fault(wheel, fmt::format("rewardsWeights[{}].weight", i),
                              fmt::format("{}", pockets[i].Weight()), "0 or more");
            // Negative weights are added as they stand: weights of 3 and -3 give a fault for the
            // negative pocket and another for the total of 0.
            total += pockets[i].Weight();
        }
        // The draw falls back on the last pocket, which must always have something to give.
        if (!pockets.empty() && !dynamic_cast<const CurrencyReward*>(pockets.back().Reward()))
            context.Fault(wheel, "rewardsWeights", "a last pocket that is not a currency", "a currency last");
        if (total <= 0) context.Fault(wheel, "rewardsWeights", "no weight", "a total weight above 0");
        if (!wheel->UnlockAt().packPool) context.Fault(wheel, "unlockAt", "none", "a pack position");
    }
}

const Currency* Paid(const IAPBundle& bundle, int& amount) {
    // Null comes back in two cases: the price is not a currency price, and then amount is left
    // untouched, or it is one that names no currency, and then amount has been set. Callers that
    // must tell these apart test the price's type again.
    const auto* price = dynamic_cast<const Purchase::CurrencyPrice*>(bundle.Price());
    if (!price) return nullptr;
    amount = price->amount;
    return price->currency;
}

/// Gems are worth earning: no bundle sells Money for fewer Gems than the Gems cost in Money, so no exchange loop
/// pays, and a Gem never buys fewer than 50 coins.
void GemWorth(ContentContext& context, const std::vector<IAPBundle*>& bundles) {
    // These starting values make the final comparison pass when either side is absent: with no
    // bundle selling Gems for Money, the cheapest Gem stays at the largest float.
    float cheapestGem = std::numeric_limits<float>::max(), bestGemSale = 0;
    const IAPBundle* sale = nullptr;
    for (const IAPBundle* bundle : bundles) {
        int price = 0;
        const Currency* currency = Paid(*bundle, price);
        // A bundle with several products has no single rate, so only bundles of one product are
        // compared.
        if (!currency || bundle->Products().size() != 1) continue;
        const auto* product = dynamic_cast<const CurrencyProduct*>(bundle->Products().front().get());
        // The amount is a divisor in the Gem price below, so zero must be left out here.
        if (!product || !product->currency || product->amount <= 0) continue;
        // The product is what the player receives and the currency is what is paid. Both flags are
        // false for other currencies, and such bundles add nothing to either rate.
        const bool gemsForMoney = dynamic_cast<const Gem*>(product->currency) && dynamic_cast<const Money*>(currency);
        const bool moneyForGems = dynamic_cast<const Money*>(product->currency) && dynamic_cast<const Gem*>(currency);
        // 500 Money for 5 Gems makes a Gem cost 100.
        if (gemsForMoney)
            cheapestGem = std::min(cheapestGem, static_cast<float>(price) / static_cast<float>(product->amount));
        if (moneyForGems) {
            // The rate the other way round: 120 Money for 2 Gems is 60 coins a gem, which passes
            // the floor of 50.
            const float perGem = static_cast<float>(product->amount) / static_cast<float>(price);
            if (perGem < 50)
                context.Fault(bundle, "products", fmt::format("{:.0f} coins a gem", perGem), "50 coins a gem or more");
            if (perGem > bestGemSale) bestGemSale = perGem, sale = bundle;
        }
    }
    // Equal rates are a fault as well. With a Gem costing 100, a best sale of 60 coins passes,
    // while 100 would let the player trade back and forth at no loss.
    if (sale && cheapestGem <= bestGemSale)
        context.Fault(sale, "products",
                      fmt::format("{:.0f} coins a gem, while a gem costs {:.0f}", bestGemSale, cheapestGem),
                      "fewer coins a gem than a gem costs");
}

void Shop(ContentContext& context) {
    const auto catalogues = context.All<ShopCatalogue>();
    // Without a single catalogue there are no buttons to count, so the bundle and exchange checks
    // are left out as well.
    if (catalogues.size() != 1) {
        context.Fault(ShopCatalogue::Path, "", std::to_string(catalogues.size()) + " catalogues", "exactly one");
        return;
    }
    const ShopCatalogue& catalogue = *catalogues.front();
    const std::vector<IAPBundle*> bundles = context.All<IAPBundle>();
    std::map<const IAPBundle*, int> buttons;
    // Counting the entries instead of collecting a set is what reveals a bundle listed twice.
    for (const IAPBundle* bundle : catalogue.AllBundles()) ++buttons[bundle];
    // Indexing the map adds a count of 0 for a bundle it lacks, so a bundle without a button fails
    // the same test as one with two.
    for (const IAPBundle* bundle : bundles)
        if (buttons[bundle] != 1)
            context.Fault(bundle, "", std::to_string(buttons[bundle]) + " shop buttons", "exactly one shop button");
    if (catalogue.offers.size() < 2)
        context.Fault(&catalogue, "offers", std::to_string(catalogue.offers.size()), "two special offers or more");
    // The null test comes first, so an offer without a bundle is reported as none and its name is
    // not read.
    for (const ShopCatalogue::Offer& offer : catalogue.offers)
        if (!offer.bundle || buttons[offer.bundle] != 1)
            context.Fault(&catalogue, "offers", offer.bundle ? offer.bundle->displayName : "none",
                          "a bundle with its own shop button");
    for (const IAPBundle* bundle : bundles) {
        if (!bundle->Price()) context.Fault(bundle, "price", "none", "a price");
        if (bundle->Products().empty()) context.Fault(bundle, "products", "none", "at least one product");
        // The cast also gives null for a bundle without a price, which has already been reported
        // above. Unlike the daily refresh, exactly 1440 minutes is refused here.
        if (const auto* timer = dynamic_cast<const Purchase::TimerPrice*>(bundle->Price());
            timer && (timer->refreshTimeInMinutes <= 0 || timer->refreshTimeInMinutes >= MaxPeriodMinutes))
            context.Fault(bundle, "price.refreshTimeInMinutes", fmt::format("{}", timer->refreshTimeInMinutes),
                          "above 0 and under 24 hours");
        int amount = 0;
        // Paid returns null for any price that is not in a currency, so the second cast narrows
        // this to a currency price with no currency set. The amount is judged only once the
        // currency is known to exist.
        if (Paid(*bundle, amount) == nullptr && dynamic_cast<const Purchase::CurrencyPrice*>(bundle->Price()))
            context.Fault(bundle, "price.currency", "none", "a currency");
        else if (dynamic_cast<const Purchase::CurrencyPrice*>(bundle->Price()) && amount <= 0)
            context.Fault(bundle, "price.amount", std::to_string(amount), "1 or more");
    }
    GemWorth(context, bundles);
}

void Notifications(ContentContext& context) {
    for (const auto* settings : context.All<LocalNotifications::NotificationsSettings>())
        for (size_t i = 0; i < settings->notifications.size(); ++i) {
            const auto& info = settings->notifications[i];
            if (info.titleLstr.IsEmpty() || info.bodyLstr.IsEmpty())
                context.Fault(settings, fmt::format("notifications[{}]", i), "no title or body", "both texts");
            // The cast is null both for a missing condition and for one of another kind. The
            // missing one is handled first, and other kinds pass without further checks.
            const auto* timer =
                dynamic_cast<const LocalNotifications::Conditions::TimerPriceEndedCondition*>(info.condition.get());
            if (!info.condition)
                context.Fault(settings, fmt::format("notifications[{}].condition", i), "none", "a condition");
            else if (timer && (!timer->timerPriceBundle ||
                               !dynamic_cast<const Purchase::TimerPrice*>(timer->timerPriceBundle->Price())))
                context.Fault(settings, fmt::format("notifications[{}].condition", i), "a bundle without a timer",
                              "a free bundle with a timer price");
        }
}

}  // namespace

void ContentRules::LiveOps(ContentContext& context) {
    DailyTasks(context);
    Wheel(context);
    Shop(context);
    Notifications(context);
}

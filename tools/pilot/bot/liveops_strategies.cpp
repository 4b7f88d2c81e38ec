#include <array>
#include <string_view>

#include "strategies.h"

// The live operations as a player meets them: special offers are closed unless shopping, claims are taken whenever
// they show, the lucky wheel is spun and the shop is browsed only when that is what the player came for, and a panel
// left open is closed so the home screen's own buttons can be reached.
namespace {

bool InShop(BotPlayer& player) { return player.State() == "ShopState"; }

// Free first, then what a modest purse affords; a refused one shows why and the bot moves on down the list. A pack
// of the first pool is sold in its group once the player has left that pool.
constexpr std::array<std::string_view, 10> Bundles = {
    "IAP-gems-free", "IAP-coins-free", "IAP-pack-free",  "IAP-moss-hollow-pack", "IAP-gems-video",
    "IAP-coins-bag", "IAP-gems-pouch", "IAP-super-pack", "IAP-coins-vault",      "IAP-lucky-ticket"};
constexpr std::string_view FirstPool = "IAP-moss-hollow-pack";
constexpr std::string_view FirstPoolHeader = "PoolHeader moss-hollow";

bool BuyABundle(BotPlayer& player) {
    // A closed group hides its packs: open it when its header first scrolls by (a second tap would close it).
    static bool groupOpened = false;
    if (!groupOpened && !player.Control(FirstPool) && player.TapControl(FirstPoolHeader)) {
        groupOpened = true;
        player.Wait(0.5f);
        return true;
    }
    static size_t next = 0;
    for (size_t tried = 0; tried < Bundles.size(); ++tried) {
        const std::string_view name = Bundles[(next + tried) % Bundles.size()];
        if (!player.TapControl(name)) continue;
        next = (next + tried + 1) % Bundles.size();
        player.Wait(1.5f);
        return true;
    }
    // None in view: jump to the next section, as the buttons over the list do.
    static size_t section = 0;
    constexpr std::array<std::string_view, 4> Sections = {"Section-special", "Section-gems", "Section-offers",
                                                          "Section-packs"};
    section = (section + 1) % Sections.size();
    if (player.TapControl(Sections[section])) player.Wait(1);
    return true;
}

}  // namespace

void AddLiveOpsStrategies(BotStrategies& strategies) {
    strategies.push_back(
        {"offer: close the special offer", [](BotPlayer& player) { return player.TapControl("OfferCloseButton"); }});
    strategies.push_back({"tasks: claim", [](BotPlayer& player) {
                              return player.TapControl("TaskClaimButton") || player.TapControl("BestRewardClaimButton");
                          }});
    strategies.push_back({"wheel: spin", [](BotPlayer& player) {
                              if (player.Goal() != "spins") return false;
                              return player.TapControl("TicketSpinButton") || player.TapControl("RvSpinButton");
                          }});
    strategies.push_back({"wheel: leave", [](BotPlayer& player) {
                              // Out of spins, or here for something else.
                              return player.TapControl("LuckySpinCloseButton");
                          }});
    strategies.push_back({"wheel: open", [](BotPlayer& player) {
                              if (!InShop(player) || player.Goal() != "spins") return false;
                              if (player.TapControl("LuckySpinButton")) return true;
                              // The wheel lives on the Home tab: from any other tab, go home first.
                              if (player.Control("LuckySpinCloseButton") || player.Control("TicketSpinButton"))
                                  return false;
                              return !player.Control("BuyButton") && player.TapControl("Tab home");
                          }});
    strategies.push_back({"tasks: play a task", [](BotPlayer& player) {
                              if (player.Goal() != "tasks") return false;
                              return player.TapControl("TaskPlayButton") || player.TapControl("TasksCloseButton");
                          }});
    strategies.push_back({"tasks: leave the panel", [](BotPlayer& player) {
                              return player.Goal() != "tasks" && player.TapControl("TasksCloseButton");
                          }});
    strategies.push_back({"tasks: back to the Home tab", [](BotPlayer& player) {
                              // The tasks live on the Home tab: from any other tab, go home first.
                              if (!InShop(player) || player.Goal() != "tasks") return false;
                              if (player.Control("TasksButton") || player.Control("TasksCloseButton")) return false;
                              return player.TapControl("Tab home");
                          }});
    strategies.push_back({"tasks: look at the tasks", [](BotPlayer& player) {
                              // Every few visits to the shop, between packs and levels that move the tasks on.
                              static int visits = 0;
                              if (!InShop(player) || player.Goal() != "tasks" || visits++ % 4 != 0) return false;
                              return player.TapControl("TasksButton");
                          }});
    strategies.push_back({"shop tab: buy", [](BotPlayer& player) {
                              if (!InShop(player) || player.Goal() != "purchases") return false;
                              if (!player.Control("ShopList") && !player.Where("ShopList"))
                                  return player.TapControl("Tab shop");
                              return BuyABundle(player);
                          }});
}

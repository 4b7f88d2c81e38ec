/*
 * Lays out a sample screen from a table of named actions: each entry becomes a button that puts
 * the hint hand away and then runs its action with the shared sample objects. The samples come
 * from the loaded catalogue where it has them and otherwise from objects made here. While the
 * screen is open, the component that owns these objects also replaces hooks in the static popup
 * and reward links. It restores the two video hooks when destroyed, so a video hook installed in
 * the meantime would be overwritten.
 */
#include "ui/popup/popup_gallery.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "collection/catalogue/card_data.h"
#include "collection/catalogue/card_pack_data.h"
#include "collection/catalogue/card_set.h"
#include "collection/catalogue/global_data.h"
#include "collection/catalogue/pack_pool.h"
#include "collection/catalogue/scriptable_db.h"
#include "collection/currencies/currency.h"
#include "collection/currencies/currency_manager.h"
#include "collection/rewards/reward_kinds.h"
#include "core/design/game_design.h"
#include "core/design/game_settings.h"
#include "core/saves/save_load_manager.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "modes/tournaments/tournament_data.h"
#include "modes/trophy_road/trophy_road_league_data.h"
#include "ui/info/info_views.h"
#include "ui/info/missing_card_info_ui.h"
#include "ui/info/pack_info_ui.h"
#include "ui/kit/bar_views.h"
#include "ui/kit/buttons.h"
#include "ui/kit/icons.h"
#include "ui/kit/layers.h"
#include "ui/kit/text.h"
#include "ui/kit/theme.h"
#include "ui/level/level_up_ui.h"
#include "ui/level/level_up_ui_view.h"
#include "ui/popup/popup_requests_helper.h"
#include "ui/popup/popup_strings.h"
#include "ui/popup/popup_ui_view.h"
#include "ui/tab_bar/tab_bar.h"
#include "ui/tab_bar/tab_bar_view.h"
#include "ui/transitions/settings_ui.h"
#include "ui/transitions/transition_ui.h"
#include "ui/transitions/transition_ui_view.h"
#include "ui/tutorial/virtual_hand.h"
#include "ui/tutorial/virtual_hand_view.h"

namespace {

using UI::Popup::PopupRequestsHelper;

constexpr const char* SamplePicture = "images/showcase/card_kindlit";

/// The sample objects the gallery's popups show; they live as long as its scene.
class GallerySamples : public Component {
public:
    // Popup requests take these by reference and can read them after the button's action has
    // returned, so locals of that action would not live long enough.
    CardPackData pack;
    PackPool pool;
    PromoBoxData box;
    TrophyRoad::TrophyRoadLeagueData league;
    Tournaments::TournamentData tournament;
    // Read by the rewardedAvailable hook that Awake installs; true only while the RewardX2 action
    // makes its request.
    bool videoReady = false;

    // The pool points at the pack in this same object, so a copied GallerySamples would have a
    // pool that still refers to the first object's pack.
    GallerySamples() {
        pack.displayName = PopupStrings::Text("gallery.pack");
        pack.Graphics.PreviewImage = {SamplePicture};
        pool.progressionPack = &pack;
        box.previewSprite = {"images/showcase/card_velvesper"};
        league.displayName = PopupStrings::Text("gallery.league");
        tournament.displayName = PopupStrings::Text("gallery.tournament");
        tournament.previewSprite = {"images/showcase/card_pearlotl"};
    }

    // A new reward is made on each call, so two presses of a button do not share one object.
    static std::shared_ptr<Reward> Coins(int amount) {
        return std::make_shared<CurrencyReward>(CurrencyManager::GetCurrency<Money>(), amount);
    }

private:
    // While it is open the gallery itself says whether a video is ready, so both looks of the reward popup can be
    // seen, and its video buttons play nothing; it gives the ads service its hooks back when it leaves.
    void Awake() override {
        // Each exchange installs the gallery's value and returns the game's hook in one step, so
        // nothing is lost between the two. The first hook captures this component and must
        // therefore be replaced in OnDestroy, before the component is gone. The second becomes an
        // empty function.
        auto& links = PopupRequestsHelper::links;
        _gameVideoHooks = {std::exchange(links.rewardedAvailable, [this] { return videoReady; }),
                           std::exchange(links.showRewardedVideo, {})};
        // Likewise the lucky spin's card pictures, until the wheel gives its own.
        if (!Reward::links.luckySpinIcon) {
            Reward::links.luckySpinIcon = [](RewardLinks::LuckyCardType) {
                return AssetReference{"images/showcase/card_wattlet"};
            };
            // Remembered so that OnDestroy leaves alone a hook that was in place before the
            // gallery opened.
            _ownsLuckyIcon = true;
        }
    }
    void OnDestroy() override {
        PopupRequestsHelper::links.rewardedAvailable = std::move(_gameVideoHooks.available);
        PopupRequestsHelper::links.showRewardedVideo = std::move(_gameVideoHooks.show);
        if (_ownsLuckyIcon) Reward::links.luckySpinIcon = {};
    }

    // The member types are taken from PopupLinks, so they follow a change of a hook's signature.
    // The order of the members must match the brace list in Awake.
    struct VideoHooks {
        decltype(PopupLinks::rewardedAvailable) available;
        decltype(PopupLinks::showRewardedVideo) show;
    };
    VideoHooks _gameVideoHooks;
    bool _ownsLuckyIcon = false;
};

/// Shows the tab bar once everything has started: the gallery has no home state to do it.
class BarShower : public Component {
public:
    static constexpr int ExecutionOrder = 10;
    Ref<TabBarTool::TabBar> bar;

private:
    void Start() override {
        if (bar) bar->ShowBar();
    }
};

/// The catalogue's first pack pool, when the catalogue is loaded.
const PackPool* FirstPool() {
    // The catalogue's existence is tested first, so the sets are counted only once there is a
    // catalogue. A null result also covers a first set that has no pools.
    if (!ScriptableDB::Exists() || GlobalData::NumberOfSets() == 0) return nullptr;
    const CardSet& set = GlobalData::GetSet(0);
    return set.packPools.empty() ? nullptr : set.packPools.front();
}

// The result refers either to the catalogue's pack or to the one inside samples, so it is valid
// only as long as its owner.
const CardPackData& SamplePack(const GallerySamples& samples) {
    const PackPool* pool = FirstPool();
    return pool && pool->progressionPack ? *pool->progressionPack : samples.pack;
}

const PackPool& SamplePool(const GallerySamples& samples) {
    const PackPool* pool = FirstPool();
    // A pool without a progression pack is passed over too. The sample pool has its pack set in
    // the constructor, so the popup gets a pool with a pack either way.
    return pool && pool->progressionPack ? *pool : samples.pool;
}

const PromoBoxData& SampleBox(const GallerySamples& samples) {
    const PackPool* pool = FirstPool();
    // Only the promo box is tested, so the box can come from the catalogue while the pack and pool
    // come from the samples.
    return pool && pool->promoBox ? *pool->promoBox : samples.box;
}

/// A card of the first set that is had by evolving another, so the missing-card popup shows two sources.
const CardData* SampleEvolvedCard() {
    if (GlobalData::NumberOfSets() == 0) return nullptr;
    // Cards are tried in the set's order and empty slots are skipped. If no card evolves from
    // another the result is null, and the MissingCard button then shows nothing.
    for (const CardData* card : GlobalData::GetSet(0).cards)
        if (card && card->previousEvolutionCard) return card;
    return nullptr;
}

// The name is the button's label and, after "Show", its object's name, as in "ShowReward". The
// action receives the samples when it runs, so the table can be built without them.
struct Entry {
    const char* name;
    std::function<void(GallerySamples&)> show;
};

// Null when the design lists no games; the actions below have to test for it.
const GameSettings* SampleGame() {
    const auto& games = GameDesign::GameSettingsList();
    return games.empty() ? nullptr : games.front();
}

// The order here is the order in which the buttons fill the grid. Actions that fetch a game, a
// card, the level-up popup or the hand test for null and show nothing without it, except
// TierLocked, which goes on with an empty title.
std::vector<Entry> Entries() {
    return {
        {"Reward", [](GallerySamples&) { PopupRequestsHelper::Reward(GallerySamples::Coins(150)); }},
        {"RewardX2",
         [](GallerySamples& samples) {
             // The offer to double is decided while the request is made, through the
             // rewardedAvailable hook. The flag is therefore needed only around this call and can
             // be cleared before the popup is on screen; left on, it would turn the plain Reward
             // sample into the doubling one.
             samples.videoReady = true;
             PopupRequestsHelper::Reward(GallerySamples::Coins(150));
             samples.videoReady = false;
         }},
        {"UpdateReward", [](GallerySamples&) { PopupRequestsHelper::BuildUpdateReward(GallerySamples::Coins(500)); }},
        {"LuckyCard",
         [](GallerySamples&) {
             PopupRequestsHelper::LuckySpinCardReward(
                 std::make_shared<LuckySpinCardReward>(RewardLinks::LuckyCardType::Shiny));
         }},
        {"MatchLose", [](GallerySamples&) { PopupRequestsHelper::MatchLose({}); }},
        {"NextGame",
         [](GallerySamples&) {
             if (const GameSettings* game = SampleGame()) PopupRequestsHelper::NextGameToUnlock(*game);
         }},
        {"GameUnlocked",
         [](GallerySamples&) {
             if (const GameSettings* game = SampleGame()) PopupRequestsHelper::GameUnlocked(*game, {});
         }},
        {"ChallengeLevel", [](GallerySamples&) { PopupRequestsHelper::RVChallengeLevel(); }},
        {"PromoBox", [](GallerySamples& samples) { PopupRequestsHelper::PromoBox(SampleBox(samples)); }},
        {"PackPool", [](GallerySamples& samples) { PopupRequestsHelper::PackPoolUnlocked(SamplePool(samples)); }},
        {"SuperPack", [](GallerySamples& samples) { PopupRequestsHelper::RVSuperPack(SamplePack(samples)); }},
        {"RoadSuperPack",
         [](GallerySamples& samples) { PopupRequestsHelper::RVTrophyRoadSuperpack(SamplePack(samples)); }},
        {"SetCompleted",
         [](GallerySamples&) {
             // The popup follows the move to a new set, so it speaks of the set before the current one.
             int& set = SaveLoadManager::Instance().collectionSave.currentSetIndex;
             // Index 0 has no set before it and is raised to 1, while an index of 2 stays 2. The
             // variable is a reference into the save object, so the raised index remains there
             // after the popup.
             set = std::max(set, 1);
             PopupRequestsHelper::SetCompleted();
         }},
        {"NewSet", [](GallerySamples&) { PopupRequestsHelper::NewSetUnlocked(); }},
        {"RoadUnlocked", [](GallerySamples& samples) { PopupRequestsHelper::TrophyRoadUnlocked(samples.league); }},
        {"RoadReached", [](GallerySamples& samples) { PopupRequestsHelper::TrophyRoadReached(samples.league); }},
        {"TierLocked",
         [](GallerySamples&) {
             // A locked tier is named after the challenge that waits there.
             const GameSettings* game = SampleGame();
             // The request is made even without a game, and the last argument is the number of
             // trophies the popup asks for.
             PopupRequestsHelper::ChallengeLevelTierLocked(
                 game ? VariableString(LocalizedString("MiniGames", game->challengeTitle)) : VariableString(), 120);
         }},
        {"TierUnlocked",
         [](GallerySamples&) {
             if (const GameSettings* game = SampleGame())
                 PopupRequestsHelper::ChallengeLevelTierUnlocked(game->MiniGameType().value_or(""));
         }},
        {"Tournament",
         [](GallerySamples& samples) { PopupRequestsHelper::TournamentTierUnlocked(samples.tournament); }},
        {"ChallengeFree", [](GallerySamples&) { PopupRequestsHelper::ChallengeMatch(false, {}); }},
        {"ChallengePaid", [](GallerySamples&) { PopupRequestsHelper::ChallengeMatch(true, {}); }},
        {"ChallengeVideo", [](GallerySamples&) { PopupRequestsHelper::RVChallengeMatch({}, {}); }},
        {"RefreshTasks", [](GallerySamples&) { PopupRequestsHelper::RVRefreshDailyTasks(); }},
        {"Onboarding", [](GallerySamples&) { PopupRequestsHelper::OnboardingMessage(); }},
        {"Message",
         [](GallerySamples&) {
             PopupRequestsHelper::SimpleMessage(PopupStrings::Text("gallery.messageTitle"),
                                                PopupStrings::Text("gallery.message"), Kit::SpriteOf(Kit::Icon::Gift),
                                                {});
         }},
        {"LevelUp",
         [](GallerySamples&) {
             // The callback ignores the outcome, because nothing in the gallery depends on it.
             if (LevelUpUI* popup = LevelUpUI::Instance())
                 popup->OnLevelUp({CurrencyManager::GetCurrency<Gem>(), 5}, 4, [](bool) {});
         }},
        {"PackInfo", [](GallerySamples& samples) { PackInfo::PackInfoUI::ShowInfo(SamplePack(samples), 3); }},
        {"MissingCard",
         [](GallerySamples&) {
             if (const CardData* card = SampleEvolvedCard()) UI::MissingCardInfoUI::ShowInfo(*card);
         }},
        {"Fade", [](GallerySamples&) { TransitionUI::FadeInOut({}); }},
        {"Logo", [](GallerySamples&) { TransitionUI::LogoInOut({}); }},
        {"Hand",
         [](GallerySamples&) {
             if (VirtualHand* hand = VirtualHand::Instance()) hand->TapAtPosition({270, 900});
         }},
    };
}

// Places the buttons in rows of three, filled from left to right and centred below the board's top
// edge.
void BuildButtons(Object& board, GallerySamples& samples) {
    constexpr int Columns = 3;
    constexpr glm::vec2 Size{320, 104};
    const std::vector<Entry> entries = Entries();
    for (size_t i = 0; i < entries.size(); ++i) {
        // Index 7 gives column 7 % 3 - 1 = 0 and row 7 / 3 = 2, so the button sits at x = 0 and y
        // = -330 - 2 * 126 = -582. The remainder is cast before 1 is taken away because it is
        // unsigned: for index 0 the subtraction would wrap round instead of giving -1. The
        // division stays in integers so that the row is a whole number.
        const float column = static_cast<float>(i % Columns) - 1, row = static_cast<float>(i / Columns);
        Button& button = Kit::MakeButton(board, std::string("Show") + entries[i].name,
                                         {.colour = Kit::ButtonColour::Utility, .label = entries[i].name, .size = Size},
                                         Anchor::Top, {column * (Size.x + 20), -330 - row * (Size.y + 22)});
        // The click handler outlives this function and its local table, so it keeps its own copy
        // of the action and a pointer to the samples, which belong to the canvas.
        GallerySamples* shown = &samples;
        auto show = entries[i].show;
        button.OnClick.Add(&button, [shown, show] {
            // A hand left tapping by the Hand button would otherwise stay on screen with the next
            // sample.
            if (VirtualHand* hand = VirtualHand::Instance()) hand->Hide();
            show(*shown);
        });
    }
}

}  // namespace

void BuildPopupGallery(Scene& scene) {
    Object& canvas = scene.CreateObject("Canvas");
    canvas.Add<Canvas>();
    Kit::Fill(canvas, "Board", Kit::Theme::Backdrop, Anchor::Stretch, {0, 0});
    Object& board = Kit::Rect(canvas, "Board Content", Anchor::Stretch, {0, 0});
    Kit::TopBarView top = Kit::TopBar(board);
    // The bar shows fixed figures, not those of the player's save.
    top.level.level->SetText("4");
    top.coins->SetValue(1250);
    top.gems->SetValue(36);
    // The negative x scale mirrors the arrow so that it points the other way. The path has to
    // match the names of the objects that Kit::IconButton creates, and must be changed together
    // with them.
    Kit::IconButton(board, "BackButton", Kit::Icon::Arrow, Kit::ButtonColour::Utility, 110, Anchor::TopLeft, {30, -210})
        .GetObject()
        .Find("Face/Content/Icon arrow")
        ->transform.SetLocalScale({-1, 1, 1});
    Kit::DisplayText(board, "Heading", "Popups", Kit::Theme::Text::Title, Anchor::Top, {700, 110}, {0, -210});
    // Added before the buttons, because each of them keeps a pointer to this component.
    auto& samples = canvas.Add<GallerySamples>();
    BuildButtons(board, samples);
    TabBarTool::TabBar& bar = TabBarTool::BuildTabBar(canvas);
    // The popup buttons depend on this component: until it is awake, their requests only log an
    // error.
    canvas.AddChild("Templates").Add<PopupRequestsHelper>();
    BuildPopupWindow(canvas);
    BuildVirtualHand(canvas);
    BuildTransitionOverlay(canvas);
    MakeLevelUpUI(canvas, Kit::CanvasOrder::Popups);
    MakePackInfoUI(canvas, Kit::CanvasOrder::Popups);
    MakeMissingCardInfoUI(canvas, Kit::CanvasOrder::Popups);
    // Kept as a pointer so that the handler captures the overlay's address; capturing a reference
    // by value would try to copy the overlay itself.
    SettingsUI* settings = &BuildSettingsOverlay(canvas);
    top.settings->OnClick.Add(top.settings.Get(), [settings] {
        if (VirtualHand* hand = VirtualHand::Instance()) hand->Hide();
        settings->Show();
    });
    // BarShower reads this reference in Start and does nothing if it is empty, so it has to be set
    // before then.
    canvas.Add<BarShower>().bar = &bar;
}

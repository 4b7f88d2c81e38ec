/*
 * Assembles the main scene in one pass. `BuildMainScene` first installs the links between
 * features, then creates the camera, the light and the managers, then the screens, and finally the
 * overlays, the music and the device fitting. The shop state made along the way is kept until the
 * end, because the device fitting subscribes to it. The function is registered for two scene
 * indexes, so it can run more than once in a game, and its links must bear being set again.
 */
#include "app/main_scene.h"

#include <string>
#include <typeindex>

#include "app/album_links.h"
#include "app/battle_links.h"
#include "app/device_adaptation.h"
#include "app/live_events_links.h"
#include "app/main_overlays.h"
#include "app/pack_opening_links.h"
#include "app/post_pack_links.h"
#include "app/promo_box_links.h"

#include "battle/abilities/battle_effects.h"
#include "battle/board/battle_board_view.h"
#include "battle/card_details/card_infos_view.h"
#include "battle/deck_inclusion/deck_inclusion_view.h"
#include "battle/state/tournament_battle_state.h"
#include "battle/tab/battle_tab_view.h"
#include "collection/currencies/currency.h"
#include "collection/currencies/currency_manager.h"
#include "collection/rewards/reward_kinds.h"
#include "core/camera/camera_manager.h"
#include "core/services/audio/audio_data.h"
#include "core/states/game_state_manager.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "liveops/live_events/live_events_view.h"
#include "liveops/liveops_view.h"
#include "minigames/framework/minigames_view.h"
#include "minigames/physical/common/physical_games_view.h"
#include "minigames/physical/find_fake/find_fake_game_state.h"
#include "minigames/physical/find_fake/find_fake_game_view.h"
#include "minigames/physical/jigsaw/jigsaw_game_state.h"
#include "minigames/physical/match_cards/match_cards_game_state.h"
#include "minigames/physical/three_card/three_card_game_state.h"
#include "minigames/physical/three_card/three_card_game_view.h"
#include "minigames/physical/type_battle/battle_game_state.h"
#include "minigames/physical/type_battle/type_battle_game_view.h"
#include "minigames/puzzle/card_jam/card_jam_game_state.h"
#include "minigames/puzzle/mahjong/mahjong_game_state.h"
#include "minigames/puzzle/memory/memory_game_state.h"
#include "minigames/puzzle/sort/sort_game_state.h"
#include "modes/ascension/ascension_view.h"
#include "modes/tournaments/tournament_screens_view.h"
#include "modes/trophy_road/trophy_road_view.h"
#include "packs/binder/album_view.h"
#include "packs/binder/binder_state.h"
#include "packs/post_pack/post_pack_view.h"
#include "packs/promo_box/promo_box_state.h"
#include "packs/promo_box/promo_box_view.h"
#include "packs/shelf/collection_shelf_state.h"
#include "packs/shop/home_shop_view.h"
#include "packs/shop/shop_state.h"
#include "packs/single_card/single_card_opening_view.h"
#include "packs/single_card/single_card_unpack_state.h"
#include "packs/unpack/pack_opening_view.h"
#include "packs/unpack/unpack_state.h"
#include "ui/counters/home_top_bar.h"
#include "ui/info/pack_pool_progress_bar_ui.h"
#include "ui/info/pack_pool_progress_bar_view.h"
#include "ui/kit/bar_views.h"
#include "ui/kit/layers.h"
#include "ui/kit/theme.h"
#include "ui/popup/popup_requests_helper.h"
#include "ui/rewards/reward_claim_view.h"
#include "ui/rewards/update_reward_manager.h"
#include "ui/sound/states_music_audio_player.h"
#include "ui/tab_bar/tab_bar.h"
#include "ui/tab_bar/tab_bar_view.h"
#include "ui/transitions/settings_ui.h"

// Gives the shop and the state manager their calls into popups, tabs and each other through static
// slots. These are plain assignments, so when the scene is built again each slot is replaced, not
// added to.
void LinkHomeShop() {
    using UI::Popup::PopupRequestsHelper;
    // The reward is built from the box's address, so the box must outlive the reward's use of it.
    ShopState::links.promoBoxRewardPopup = [](PromoBoxData& box) {
        PopupRequestsHelper::Reward(std::make_shared<PromoboxReward>(&box));
    };
    ShopState::links.packPoolUnlockedPopup = [](PackPool& pool) { PopupRequestsHelper::PackPoolUnlocked(pool); };
    ShopState::links.setCompletedPopup = [] { PopupRequestsHelper::SetCompleted(); };
    ShopState::links.newSetUnlockedPopup = [] { PopupRequestsHelper::NewSetUnlocked(); };
    // Does nothing when there is no tab bar or Home is already selected, which spares the bar a
    // needless second selection.
    ShopState::links.selectHomeTab = [] {
        using namespace TabBarTool;
        if (TabBar::Exists() && TabBar::Instance().SelectedTab() != Tab::Home) TabBar::Instance().SelectTab(Tab::Home);
    };
    // The address of a `type_info` stays valid for the whole run, so the manager can keep this
    // pointer and tell the shop state by its type.
    GameStateManager::links.shopState = &typeid(ShopState);
    // With no shop the answer is true, so its absence is not taken for a lack of money.
    GameStateManager::links.hasMoneyToBuyPacks = [] {
        ShopState* shop = ShopState::Instance();
        return !shop || shop->HasMoneyToBuyPacks();
    };
}

namespace {

constexpr auto Music = &Audio::Data::AudioData::Named;

/// The home screen's tune plays through the pack loop, so it goes on from the shop into an opening, the album or a
/// promo box; the mini-game tables have a quicker one of their own.
void BuildStatesMusic(Scene& scene) {
    auto& player = scene.CreateObject("States Music").Add<StatesMusicAudioPlayer>();
    const Audio::Data::AudioData* menu = Music("MenuMusic");
    const Audio::Data::AudioData* table = Music("TableMusic");
    // Entries are keyed by the exact state type, so a new state has no tune until it is added to
    // one of these lists. The two loops add 6 and 8 entries and the lines after them 2 more, 16 in
    // all.
    for (std::type_index state :
         {std::type_index(typeid(ShopState)), std::type_index(typeid(UnpackState)),
          std::type_index(typeid(SingleCardUnpackState)), std::type_index(typeid(BinderState)),
          std::type_index(typeid(PromoBoxState)), std::type_index(typeid(CollectionShelfState))})
        player.statesMusicDict.emplace_back(state, menu);
    for (std::type_index state :
         {std::type_index(typeid(MemoryGameState)), std::type_index(typeid(SortGameState)),
          std::type_index(typeid(MahjongGameState)), std::type_index(typeid(CardJamGameState)),
          std::type_index(typeid(JigsawGameState)), std::type_index(typeid(MatchCardsGameState)),
          std::type_index(typeid(FindFakeGameState)), std::type_index(typeid(BattleGameState))})
        player.statesMusicDict.emplace_back(state, table);
    player.statesMusicDict.emplace_back(typeid(ThreeCardGameState), table);
    player.statesMusicDict.emplace_back(typeid(TournamentBattle::TournamentBattleState), Music("BattleMusic"));
}

/// The Home tab's pool bar, under the top bar and over the shop's sign; a tap on it opens the progression map.
void BuildPackPoolProgress(Object& canvas) {
    constexpr int HitSlots = 6;
    // The offset is measured from the top edge and is negative to go down: if the top bar were 100
    // high, the bar would sit at -106, leaving a gap of 6. The bar is then shrunk as a whole, so a
    // part 100 wide shows as 62.
    auto& bar = MakePackPoolProgressBarUI(canvas, Anchor::Top, {0, -Kit::TopBarHeight - 6}, HitSlots);
    bar.GetTransform().SetLocalScale(glm::vec3(0.62f));
}

}  // namespace

// The order of the steps carries meaning. The links come first, so the slots are filled before any
// screen is built that might call them; a new screen belongs between the managers and the
// overlays.
void BuildMainScene(Scene& scene) {
    LinkHomeShop();
    LinkPackOpening();
    LinkPostPackFlow();
    LinkAlbum();
    LinkPromoBox();
    LinkBattle();
    LinkLiveEvents();
    Object& camera = scene.CreateObject("Main Camera");
    auto& lens = camera.Add<Camera>();
    lens.clearColor = Kit::Theme::Backdrop;
    Object& light = scene.CreateObject("Light");
    light.transform.SetEulerAngles({38, 24, 0});
    auto& sun = light.Add<DirectionalLight>();
    sun.shadowDistance = 140;
    sun.intensity = 0.8f;

    Object& managers = scene.CreateObject("State Managers");
    // Takes the address of the camera component made above, so the camera must be created first
    // and live as long as the manager uses it. Both managers are in place before the first screen
    // is built.
    managers.Add<CameraManager>().mainCamera = &lens;
    managers.Add<GameStateManager>();
    ShopState& shop = BuildHomeShop(scene);
    BuildPackOpening(scene);
    BuildSingleCardOpening(scene);
    BuildPostPackScreens(scene);
    BuildDeckInclusion(scene);
    BuildCardDetails(scene);
    BattleEffects::Build(scene);
    BuildAlbum(scene);
    TrophyRoad::BuildTrophyRoad(scene);
    GameEvents::BuildLiveEvents(scene);

    // The object's name matters: the device fitting looks up "Canvas/TopBar" and
    // "Canvas/TabBarLayer" by path and throws if either is missing, so renaming this canvas breaks
    // the start of the scene.
    Object& canvas = scene.CreateObject("Canvas");
    canvas.Add<Canvas>().sortingOrder = 30;
    MakeHomeTopBar(canvas, Kit::CanvasOrder::Screens + 10);
    // Ten above the top bar's order, so a reward being claimed is drawn over the bar.
    MakeRewardClaimUI(canvas, Kit::CanvasOrder::Screens + 20);
    BuildPackPoolProgress(canvas);
    auto& update = scene.CreateObject("Update Reward").Add<UpdateRewardManager>();
    // A gift of 25 gems. The currency is looked up by type at this moment, so the catalogue has to
    // be loaded before the scene is built.
    update.reward = std::make_shared<CurrencyReward>(CurrencyManager::GetCurrency<Gem>(), 25);
    BuildMiniGames(scene, canvas);
    BuildPhysicalGames(scene, canvas);
    BuildFindFakeGame(scene, canvas);
    BuildTypeBattleGame(scene, canvas);
    BuildBattleBoard(scene);
    BuildThreeCardGame(scene);
    TabBarTool::BuildTabBar(canvas);
    BuildLiveOps(scene);
    BuildBattleTab(scene);
    Ascension::BuildAscension(scene);
    BuildTournamentScreens(scene);
    BuildPromoBoxArea(scene);
    BuildSettingsOverlay(canvas);
    BuildMainOverlays(scene);
    BuildStatesMusic(scene);
    // Has to follow the top bar and the tab bar, whose panels it searches for, and needs the shop
    // state returned earlier.
    BuildDeviceAdaptation(scene, shop);
}

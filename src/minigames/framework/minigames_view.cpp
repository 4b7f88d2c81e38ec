/*
 * Sets up the mini-game loop in a fixed order: the managers on one shared object, the four level
 * games, the screens common to them, and last the hooks that other systems call. The games and
 * screens all go on the canvas passed in, and the cheat panel is added only when its debug switch
 * is on. The two core hooks keep a value that is already set, while the two shop hooks are
 * overwritten on each call.
 */
#include "minigames/framework/minigames_view.h"

#include "core/design/game_design.h"
#include "core/design/game_settings.h"
#include "core/saves/save_load_manager.h"
#include "core/services/random/random.h"
#include "core/states/game_state_manager.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "minigames/framework/challenge_level_manager.h"
#include "minigames/framework/click_manager.h"
#include "minigames/framework/minigame_screens_view.h"
#include "minigames/framework/progression_manager.h"
#include "minigames/puzzle/card_jam/card_jam_game_view.h"
#include "minigames/puzzle/mahjong/mahjong_game_view.h"
#include "minigames/puzzle/memory/memory_game_view.h"
#include "minigames/puzzle/sort/sort_game_view.h"
#include "packs/shop/shop_ui.h"
#include "ui/kit/layers.h"
#include "ui/popup/popup_requests_helper.h"

void BuildMiniGames(Scene& scene, Object& canvas) {
    Object& managers = scene.CreateObject("MiniGame Managers");
    // Kept as a reference because the cheat panel, built further down, is given this manager
    // directly.
    ProgressionManager& progression = managers.Add<ProgressionManager>();
    managers.Add<ChallengeLevelManager>();
    managers.Add<MiniGamesUnlockManager>();
    managers.Add<ClickManager>();

    BuildMemoryGame(scene, canvas);
    BuildSortGame(scene, canvas);
    BuildMahjongGame(scene, canvas);
    BuildCardJamGame(scene, canvas);
    MiniGameScreens::BuildHud(canvas, Kit::CanvasOrder::Screens + 30);
    // Thirty orders above the HUD, so the end screen lies over it when both are shown.
    MiniGameScreens::BuildEndScreen(canvas, Kit::CanvasOrder::Screens + 60);
    // Above the settings screen, whose button shows or hides the shortcuts.
    if (GameDesign::Debug().progressionShopButtons)
        MiniGameScreens::BuildCheatPanel(canvas, Kit::CanvasOrder::Popups + 57, progression);

    // The tutorial is the first level ever; the designers' switch that skips it marks it done.
    if (!GameStateManager::links.completeTutorial)
        GameStateManager::links.completeTutorial = [] { SaveLoadManager::Instance().playerSave.CompleteTutorial(); };
    // A challenge level draws its row from the one global generator.
    if (!GameSettings::RandomIndex) GameSettings::RandomIndex = [](int count) { return Random::Range(0, count); };
    ShopUI::canDoChallengeLevel = [] { return ChallengeLevelManager::CanDoChallengeLevel(); };
    // Like the other hooks, this lambda captures nothing, so it holds no reference to the scene or
    // canvas built here.
    ShopUI::challengeLevelOffer = [] { UI::Popup::PopupRequestsHelper::RVChallengeLevel(); };
}

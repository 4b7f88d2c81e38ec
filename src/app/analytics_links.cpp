/*
 * Points the hooks of the state manager, the player section and the collection straight at
 * analytics functions, so those parts can report without calling analytics by name.
 */
#include "app/analytics_links.h"

#include "collection/save/collection_rules.h"
#include "core/saves/sections/player_save.h"
#include "core/states/game_state_manager.h"
#include "liveops/analytics/sdk_events.h"

void LinkAnalytics() {
    GameStateManager::links.mainMenuLoaded = SDKEvents::MainMenuLoaded;
    GameStateManager::links.gameplayStarted = SDKEvents::GameplayStarted;
    PlayerSave::links.levelUpEvent = SDKEvents::PlayerLevelUp;
    CollectionHooks::binderUnlocked = SDKEvents::BinderUnlocked;
}

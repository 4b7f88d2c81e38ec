#include "app/album_links.h"

#include "core/saves/save_load_manager.h"
#include "core/saves/sections/player_save.h"
#include "core/states/game_state_manager.h"
#include "packs/binder/binder_state.h"

void LinkAlbum() {
    GameStateManager::links.binderState = &typeid(BinderState);
    // The start reads the saved phase to resume the core loop; whoever links first gives it the player section.
    if (!GameStateManager::links.savedGameLoopPhase)
        GameStateManager::links.savedGameLoopPhase = [] {
            return static_cast<int32_t>(SaveLoadManager::Instance().playerSave.GetGameLoopPhase());
        };
}

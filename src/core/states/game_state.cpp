/*
 * Raises a state's lifecycle events and derives its names from the dynamic type, so a subclass
 * gets its own type name and camera identifier without overriding anything.
 */
#include "core/states/game_state.h"

#include "core/camera/camera_manager.h"
#include "core/states/game_state_manager.h"
#include "engine/data/archive.h"

std::string GameState::TypeName() const { return Types::Readable(typeid(*this)); }

std::string GameState::ToString() const { return CameraManager::IdentifierOf(TypeName()); }

void GameState::Init() {
    if (OnInit.HasListeners()) OnInit.Raise();
}

void GameState::Enter() { OnEnter.Raise(); }
void GameState::Exit() { OnExit.Raise(); }
void GameState::Dispose() { OnDispose.Raise(); }

void GameState::Awake() { GameStateManager::AddState(*this); }

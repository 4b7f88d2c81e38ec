#pragma once

#include "core/states/game_state.h"
#include "engine/events/event.h"
#include "engine/scene/ref.h"

class Object;

/// Base of the eight level mini-game states: what every level does alike. It adds its skip listener when it wakes
/// and removes it when destroyed; `Init` starts the level (the HUD hears it first), sends the level-started event and
/// shows the state's object; `Dispose` removes what is left on the table and hides it.
///
/// Everything a level puts on the play field lives under `Table()`. The skip, on a paid video while the state is
/// current and its level still runs, clears the field (`ClearLevel`: every routine and tween of the state and of the
/// table stopped, the table emptied, the tutorial hand hidden, `OnLevelCleared` raised for the tutorials), then pays
/// the level's remaining prize and finishes it. A level finishes once, through `FinishLevel`.
class LevelGameState : public GameState {
public:
    /// The skip has just emptied the play field.
    static inline Event<> OnLevelCleared;

    /// The parent of the level's objects; the state's own object until one is given.
    Ref<Object> table;

    void Init() override;
    void Dispose() override;

    Object& Table() const;
    /// Ends the level once; a call after the end is ignored.
    void FinishLevel();
    void OnRewardedVideo(bool success);

protected:
    void Awake() override;
    void OnDestroy() override;

    /// Stops and removes what the level put on the field. Games with more state (sequences, selections) add theirs.
    virtual void ClearLevel();
    /// Stops the tweens and routines of the table's pieces and destroys them.
    void ClearTable();
};

#pragma once

#include <string>

#include "engine/events/event.h"
#include "engine/scene/component.h"

/// Base of the top-level screens that own the 3D scene: the shop, the pack openings, the album, the mini-games, the
/// battle. `GameStateManager` alone drives them, in this order for one change: the old state's `Exit`, the new
/// state's `Init`, the camera move, then, when the camera arrives, the old state's `Dispose` and the new state's
/// `Enter`. Each operation raises its event first; an override calls the base first, so listeners hear of it
/// before the state's own work.
///
/// A state registers itself with the manager when it wakes (the manager must already be awake); a subclass that
/// wakes with work of its own calls `GameState::Awake` first. Its camera pose is
/// the marker named by `ToString`: its type name with "State" removed.
class GameState : public Component {
public:
    static constexpr int ExecutionOrder = -10;

    Event<> OnInit;
    Event<> OnEnter;
    Event<> OnExit;
    Event<> OnDispose;

    /// The full type name: "ShopState", or "Tournaments::CupState" in a namespace.
    std::string TypeName() const;
    /// The camera identifier: the type name with every "State" removed ("Shop").
    virtual std::string ToString() const;

    virtual void Init();
    virtual void Enter();
    virtual void Exit();
    virtual void Dispose();

protected:
    void Awake() override;
};

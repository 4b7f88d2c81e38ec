#pragma once

#include "core/states/game_state.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"

class Binder;
class BinderUI;
class Object;

/// The album state: the player's new cards are sleeved into their set's binder, then the player goes back to the
/// home shop. A scene singleton (`Instance`). On `Init` the binder flies in for 1.5 s and then opens on the sleeve
/// game when new cards wait, or shows its open button; `Exit` closes it and, once it has slid away, hides it.
///
/// The saved game-loop phase stays `BinderGame` while cards wait, so a restart comes back here; it becomes `Home`
/// when the sleeve game ends or the next button is pressed. A completed page leaves through the pack opening, and
/// its end of the sleeve game is ignored here.
class BinderState : public GameState {
public:
    Ref<Binder> binder;
    Ref<BinderUI> binderUI;
    /// Where a new card comes from when its sleeve game starts.
    Ref<Object> cardOutsidePosition;

    ~BinderState() override { Release(); }
    static BinderState* Instance() { return _instance; }

    void Init() override;
    void Enter() override;
    void Exit() override;

    /// Switches to the album from elsewhere and opens the binder once the camera has come to it, so its pages are
    /// not seen opening in the middle of the flight.
    void OpenOnArrival();

    /// Opens on the sleeve game when new cards wait, else shows the open button with the back or next button.
    void SetupBinder();
    /// Prepares the set's binder in front of the collection shelf, before the collections screen switches there.
    void ShowBinderInCollectionShelf(int setIndex);
    void CloseBinder(bool immediately);
    void HideBinder();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnSleeveGameEnd();
    void Release();

    static inline BinderState* _instance = nullptr;
    bool _openedFromCollectionUI = false;
    bool _openOnArrival = false;
    glm::vec3 _startPosition{0};
    Tween _hideBannerAnim;
};

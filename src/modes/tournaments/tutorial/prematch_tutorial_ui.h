#pragma once

#include <memory>
#include <vector>

#include "engine/localisation/localized_string.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class Canvas;
class Graphic;
class LocalizedLabel;
class Object;
class TournamentSave;
class VirtualHand;

namespace Tournaments::Tutorial {

class PrematchTutorial;

/// The overlay of the two guided tutorials after the first battle: the deck power on the pre-match screen, then
/// adding a sixth card on the deck-building screen. It dims the screen, lifts chosen objects above the dimming (with
/// or without their touch), places a message box with an arrow, and taps the tutorial hand. A tutorial starts when its
/// screen opens in its saved phase, once the basics battle tutorial is done; the phase only moves forward, and only
/// when a tutorial's last step is passed, so leaving midway starts that tutorial again next time. Inactive except
/// while a tutorial runs. Main thread only.
class PrematchTutorialUI : public Component {
public:
    enum class ArrowDirection { None, LeftUp, CenterUp, RightUp, LeftDown, CenterDown, RightDown };

    /// One object lifted above the dimming, with what it was before.
    class SelectableObject {
    public:
        void SelectObject(Object& object, bool interactable, int sortingOrder);
        void DeselectObject();
        Object* Selected() const { return _object.Get(); }

    private:
        Ref<Object> _object;
        Ref<Canvas> _canvas;
        bool _addedCanvas = false;
        bool _overrideSorting = false, _canvasEnabled = true;
        int _sortingOrder = 0;
        std::vector<std::pair<Ref<Graphic>, bool>> _raycasters;
    };

    Ref<Object> background;
    Ref<LocalizedLabel> messageTxt;
    Ref<Object> messageBox;
    Ref<Object> messageArrow;
    Ref<Object> tapToContinue;

    PrematchTutorialUI();
    ~PrematchTutorialUI() override;
    static PrematchTutorialUI* Instance() { return _instance; }

    template <class T>
    void StartTutorial() {
        Begin(std::make_unique<T>(*this));
    }
    void StopTutorial();
    void SelectObject(Object& object, bool interactable);
    void DeselectObjects();
    /// Places the message box at a screen position, its arrow pointing as `direction` says.
    void ShowMessage(const LocalizedString& text, float x, float y, ArrowDirection direction);
    void HideMessage();
    void ShowTapToContinue(bool show);
    void ShowBackground(bool show);
    /// Taps the hand at a screen position again and again until stopped.
    void StartTap(float x, float y);
    void StopTap();
    void DisableVirtualHand();
    /// The basics battle tutorial is done.
    bool CanStart() const;

    /// Screen pixels per reference pixel of the overlay.
    float Scale() const;
    PrematchTutorial* CurrentTutorial() const { return _currentTutorial.get(); }
    const std::vector<SelectableObject>& SelectedObjects() const { return _selectedObjects; }
    bool Running() const;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Begin(std::unique_ptr<PrematchTutorial> tutorial);
    void OnPreMatchShown();
    void OnDeckBuilding(bool open);
    Routine TapLoop(float x, float y);

    static inline PrematchTutorialUI* _instance = nullptr;
    VirtualHand* _virtualHand = nullptr;
    std::vector<SelectableObject> _selectedObjects;
    RoutineHandle _tapRoutine;
    std::unique_ptr<PrematchTutorial> _currentTutorial;
    TournamentSave* _tournamentSave = nullptr;
};

}  // namespace Tournaments::Tutorial

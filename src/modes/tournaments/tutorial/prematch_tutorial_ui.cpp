/*
 * Turns two screen events into guided tutorials and carries out what a running tutorial asks of
 * the overlay. Awake subscribes to the events and then switches the object off; a handler whose
 * saved phase matches builds a tutorial, and Begin switches the object on and starts the
 * tutorial's routine. That routine calls back into SelectObject, ShowMessage, StartTap and their
 * opposites. Lifted objects belong to other screens, so their earlier state waits in
 * _selectedObjects until DeselectObjects puts it back.
 */
#include "modes/tournaments/tutorial/prematch_tutorial_ui.h"

#include <algorithm>

#include "battle/prematch/pre_match_ui.h"
#include "core/l10n/localized_label.h"
#include "core/saves/save_load_manager.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "modes/tournaments/deck_building_ui.h"
#include "modes/tournaments/tutorial/prematch_tutorials.h"
#include "ui/tutorial/virtual_hand.h"

namespace Tournaments::Tutorial {

namespace {

struct ArrowPlacement {
    // The message box's own pivot: y = 1 hangs the box below the point, y = 0 stands it above.
    glm::vec2 pivot;
    /// Where the arrow's tip sits, in box sizes from the box's top centre.
    glm::vec2 position;
    // Degrees, before ArrowTurn is added.
    float rotation;
};

/// The arrow's tip always lands on the point the message is placed at. Rotations are for an arrow drawn pointing
/// down; the kit's arrow points right, so it turns a quarter more.
ArrowPlacement PlacementOf(PrematchTutorialUI::ArrowDirection direction) {
    using Direction = PrematchTutorialUI::ArrowDirection;
    // RightDown, for example, puts the box's lower right corner on the point. For a box of 600 by
    // 200 the tip sits at (300, -200) from the top centre, which is that same corner, and 45 - 90
    // = -45 degrees turns the right-pointing arrow down and to the right.
    switch (direction) {
        case Direction::LeftUp: return {{0, 1}, {-0.5f, 0}, -135};
        case Direction::CenterUp: return {{0.5f, 1}, {0, 0}, -180};
        case Direction::RightUp: return {{1, 1}, {0.5f, 0}, -225};
        case Direction::LeftDown: return {{0, 0}, {-0.5f, -1}, -45};
        case Direction::CenterDown: return {{0.5f, 0}, {0, -1}, 0};
        case Direction::RightDown: return {{1, 0}, {0.5f, -1}, 45};
        case Direction::None: break;
    }
    // Without an arrow the box is centred on the point.
    return {{0.5f, 0.5f}, {0, 0}, 0};
}

constexpr float ArrowTurn = -90;
/// How far the arrow reaches past the panel's rim into the words' room, from the edge it stands on.
constexpr float ArrowReach = 24;
/// The least room, in canvas units, between the message box and the screen's side.
constexpr float ScreenMargin = 24;

}  // namespace

void PrematchTutorialUI::SelectableObject::SelectObject(Object& object, bool interactable, int sortingOrder) {
    // Puts back whatever this entry held before, since the saved state below is about to be
    // overwritten.
    DeselectObject();
    _object = &object;
    if (!interactable)
        for (Graphic* graphic : object.GetAllInChildren<Graphic>(true)) {
            // The old flag is kept per graphic, because some may have ignored touches already and
            // must go on doing so.
            _raycasters.emplace_back(graphic, graphic->raycastTarget);
            graphic->raycastTarget = false;
        }
    Canvas* canvas = object.Get<Canvas>();
    // Remembers who made the canvas: DeselectObject destroys an added one and restores one that
    // was there.
    _addedCanvas = canvas == nullptr;
    if (canvas) {
        _overrideSorting = canvas->overrideSorting;
        _sortingOrder = canvas->sortingOrder;
        _canvasEnabled = canvas->Enabled();
    } else {
        canvas = &object.Add<Canvas>();
    }
    _canvas = canvas;
    canvas->SetEnabled(true);
    canvas->overrideSorting = true;
    canvas->sortingOrder = sortingOrder;
}

// Undoes SelectObject from the saved values and skips a graphic or canvas whose reference has gone
// empty. A second call does nothing, as the list and both references are cleared.
void PrematchTutorialUI::SelectableObject::DeselectObject() {
    for (auto& [graphic, raycast] : _raycasters)
        if (graphic) graphic->raycastTarget = raycast;
    _raycasters.clear();
    if (Canvas* canvas = _canvas.Get()) {
        if (_addedCanvas) {
            canvas->overrideSorting = false;
            canvas->SetEnabled(false);
            Destroy(*canvas);
        } else {
            canvas->overrideSorting = _overrideSorting;
            canvas->sortingOrder = _sortingOrder;
            canvas->SetEnabled(_canvasEnabled);
        }
    }
    _canvas = {};
    _object = {};
}

// Out of line, where a tutorial step is a complete type.
PrematchTutorialUI::PrematchTutorialUI() = default;

PrematchTutorialUI::~PrematchTutorialUI() {
    // Only the current holder clears the pointer, so a newer overlay that has taken it keeps it.
    if (_instance == this) _instance = nullptr;
}

void PrematchTutorialUI::Awake() {
    _instance = this;
    _tournamentSave = &SaveLoadManager::Instance().tournamentsSave;
    PreMatchUI::OnShow.Add(this, &PrematchTutorialUI::OnPreMatchShown);
    DeckBuildingUI::OnDeckBuildingUI.Add(this, &PrematchTutorialUI::OnDeckBuilding);
    // The subscriptions stay in place until OnDestroy, so the events still reach the inactive
    // overlay.
    GetObject().SetActive(false);
}

void PrematchTutorialUI::Start() { _virtualHand = VirtualHand::Instance(); }

void PrematchTutorialUI::OnDestroy() {
    PreMatchUI::OnShow.RemoveAll(this);
    DeckBuildingUI::OnDeckBuildingUI.RemoveAll(this);
    // Objects still lifted belong to other screens and would otherwise keep their raised sorting
    // and blocked touch.
    DeselectObjects();
    if (_instance == this) _instance = nullptr;
}

bool PrematchTutorialUI::CanStart() const {
    return _tournamentSave && _tournamentSave->TutorialState() != TournamentSave::BattleTutorial::Basics;
}

void PrematchTutorialUI::OnPreMatchShown() {
    if (CanStart() && _tournamentSave->PrematchTutorialPhase() == PrematchTutorial::Phase::RealPower)
        StartTutorial<RealPowerTutorial>();
}

void PrematchTutorialUI::OnDeckBuilding(bool open) {
    // The event also reports closing, with `open` false, which starts nothing.
    if (open && CanStart() && _tournamentSave->PrematchTutorialPhase() == PrematchTutorial::Phase::DeckBuilding)
        StartTutorial<DeckBuildingTutorial>();
}

void PrematchTutorialUI::Begin(std::unique_ptr<PrematchTutorial> tutorial) {
    GetObject().SetActive(true);
    // Start may not have run yet, since Awake leaves the object inactive, or it may have found no
    // hand.
    if (!_virtualHand) _virtualHand = VirtualHand::Instance();
    ShowBackground(true);
    HideMessage();
    ShowTapToContinue(false);
    // The overlay owns the tutorial, and the routine works on its members, so it is stored before
    // its Start is called.
    _currentTutorial = std::move(tutorial);
    StartRoutine(_currentTutorial->Start());
}

// CompleteTutorial calls this from inside the tutorial's own routine, so the tutorial is not
// destroyed here. CurrentTutorial therefore still returns it afterwards; Running tells whether the
// overlay is in use.
void PrematchTutorialUI::StopTutorial() {
    StopAllRoutines();
    DeselectObjects();
    DisableVirtualHand();
    GetObject().SetActive(false);
}

bool PrematchTutorialUI::Running() const { return GetObject().ActiveSelf(); }

float PrematchTutorialUI::Scale() const {
    const Canvas* canvas = GetObject().Get<Canvas>();
    return canvas ? canvas->ScaleFactor() : 1.f;
}

void PrematchTutorialUI::SelectObject(Object& object, bool interactable) {
    const Canvas* canvas = GetObject().Get<Canvas>();
    // Lifted objects sort ten above the overlay's canvas: with the overlay at 100 they go to 110.
    const int above = (canvas ? canvas->sortingOrder : 0) + 10;
    _selectedObjects.emplace_back().SelectObject(object, interactable, above);
}

void PrematchTutorialUI::DeselectObjects() {
    // Each entry must restore its object before it is dropped; clearing the list alone would leave
    // the objects lifted.
    for (SelectableObject& selected : _selectedObjects) selected.DeselectObject();
    _selectedObjects.clear();
}

void PrematchTutorialUI::ShowMessage(const LocalizedString& text, float x, float y, ArrowDirection direction) {
    if (!messageBox) return;
    RectLayout& box = messageBox->transform.Layout();
    const ArrowPlacement placement = PlacementOf(direction);
    box.pivot = placement.pivot;
    // The box keeps whole on the screen, slid along its edge as far as it must; its arrow slides back the same way,
    // so that its tip stays on the place explained.
    const glm::vec2 size = box.sizeDelta;
    // The position comes in screen pixels, while the layout works in canvas units.
    const glm::vec2 at = glm::vec2(x, y) / Scale();
    const float left = at.x - placement.pivot.x * size.x;
    const float right = static_cast<float>(Screen::Size().x) / Scale() - ScreenMargin - size.x;
    // With a scale of 1, a screen 1080 wide, a box of 600 and a centred pivot, x = 1000 gives left
    // = 700 and right = 456, so the box slides by -244 and the arrow by +244 inside it. A box too
    // wide for the screen keeps the left margin, because the outer max wins.
    const float slide = std::max(ScreenMargin, std::min(left, right)) - left;
    if (messageArrow) {
        messageArrow->SetActive(direction != ArrowDirection::None);
        if (direction != ArrowDirection::None) {
            messageArrow->transform.Layout().anchoredPosition = placement.position * size - glm::vec2(slide, 0);
            messageArrow->transform.SetLocalEulerAngles({0, 0, placement.rotation + ArrowTurn});
        }
    }
    // Anchored at the lower left corner, so that the position counts from there, as screen
    // coordinates do.
    box.anchorMin = box.anchorMax = {0, 0};
    box.anchoredPosition = at + glm::vec2(slide, 0);
    if (messageTxt) {
        // The words keep below an arrow on the top edge and above one on the bottom, rather than run under it.
        const bool arrow = direction != ArrowDirection::None;
        const float top = arrow && placement.pivot.y == 1 ? ArrowReach : 0;
        const float bottom = arrow && placement.pivot.y == 0 ? ArrowReach : 0;
        RectLayout& words = messageTxt->GetTransform().Layout();
        // An arrow on the top edge gives top = 24 and bottom = 0: the words become 24 shorter and
        // move down by 12, which frees the room at the top only.
        words.sizeDelta = {0, -(top + bottom)};
        words.anchoredPosition = {0, (bottom - top) / 2};
        messageTxt->SetText(text);
    }
    messageBox->SetActive(true);
}

void PrematchTutorialUI::HideMessage() {
    if (messageBox) messageBox->SetActive(false);
}

void PrematchTutorialUI::ShowTapToContinue(bool show) {
    if (tapToContinue) tapToContinue->SetActive(show);
}

void PrematchTutorialUI::ShowBackground(bool show) {
    if (background) background->SetActive(show);
}

void PrematchTutorialUI::StartTap(float x, float y) {
    // Ends the earlier loop first, or two loops would pull the same hand about.
    StopTap();
    _tapRoutine = StartRoutine(TapLoop(x, y));
}

void PrematchTutorialUI::StopTap() {
    StopRoutine(_tapRoutine);
    DisableVirtualHand();
}

void PrematchTutorialUI::DisableVirtualHand() {
    if (_virtualHand) _virtualHand->Hide();
}

// Has no end of its own once a hand exists, so StopTap or StopAllRoutines must stop it.
Routine PrematchTutorialUI::TapLoop(float x, float y) {
    if (!_virtualHand) co_return;
    _virtualHand->Teleport({x, y});
    _virtualHand->Show();
    while (true) co_await _virtualHand->Tap();
}

}  // namespace Tournaments::Tutorial

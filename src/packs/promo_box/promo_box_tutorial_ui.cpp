/*
 * Shows a line of text and a moving hand over the promo box, and takes both away again. Phase and
 * shelf events call `Show` and start one of two looping routines, whose handle is kept in `_loop`;
 * `StopTutorialUI` ends it on a press or at a phase change. The state raises `OnLastPhaseExit`
 * before `OnPhaseEnter`, so the old hint is down before the next one starts.
 * `BuildPromoBoxTutorial` makes the overlay and the marks the hand moves between.
 */
#include "packs/promo_box/promo_box_tutorial_ui.h"

#include "core/l10n/localized_label.h"
#include "core/states/game_state_manager.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_object.h"
#include "packs/promo_box/plastic_phases.h"
#include "packs/promo_box/promo_box_state.h"
#include "packs/shelf/collection_shelf_state.h"
#include "ui/kit/anchor.h"
#include "ui/kit/layers.h"
#include "ui/kit/panels.h"
#include "ui/kit/text.h"
#include "ui/tutorial/virtual_hand.h"
#include "ui/tutorial/virtual_hand_view.h"

// Listening from waking on: the saved phase may resume before the first frame's starts.
void PromoBoxTutorialUI::Awake() {
    _canvas = GetObject().Get<Canvas>();
    if (_canvas) _canvas->SetEnabled(false);
    PromoBoxState::OnPhaseEnter.Add(this, &PromoBoxTutorialUI::OnPromoBoxPhaseChanged);
    PromoBoxState::OnLastPhaseExit.Add(this, &PromoBoxTutorialUI::StopTutorialUI);
    if (CollectionShelfState* shelf = CollectionShelfState::Instance())
        shelf->OnEnter.Add(this, &PromoBoxTutorialUI::OnCollectionShelfStateEnter);
}

void PromoBoxTutorialUI::OnDestroy() {
    PromoBoxState::OnPhaseEnter.RemoveAll(this);
    PromoBoxState::OnLastPhaseExit.RemoveAll(this);
    // Looked up again, since the shelf may be gone by now.
    if (CollectionShelfState* shelf = CollectionShelfState::Instance()) shelf->OnEnter.RemoveAll(this);
}

void PromoBoxTutorialUI::Update() {
    if (Showing() && Input::PointerWentDown()) StopTutorialUI();
}

bool PromoBoxTutorialUI::Showing() const { return _canvas && _canvas->Enabled(); }

glm::vec2 PromoBoxTutorialUI::ScreenOf(const Object& mark) const { return glm::vec2(mark.transform.Position()); }

void PromoBoxTutorialUI::Show(const LocalizedString& text) {
    if (_canvas) _canvas->SetEnabled(true);
    if (messageTxt) messageTxt->SetText(text);
}

void PromoBoxTutorialUI::OnPromoBoxPhaseChanged(PromoBoxPhase* phase) {
    if (!leftDrag || !rightDrag) return;
    // Fetched on first use: `BuildPromoBoxTutorial` makes the hand after the hint, so it may not
    // exist yet when the hint wakes.
    if (!_vh) _vh = VirtualHand::Instance();
    // A null phase, sent when the box ends, fails both casts and shows nothing, as does any phase
    // other than these two.
    if (dynamic_cast<CutPlasticPhase*>(phase)) {
        Show(swipeToCutString);
        _loop = StartRoutine(SwipeCoFromTo(ScreenOf(*leftDrag), ScreenOf(*rightDrag)));
    } else if (dynamic_cast<RemovePlasticPhase*>(phase)) {
        Show(swipeToRemovePlasticString);
        // The marks are swapped: the wrap peels off to the left, so the hand goes from the mark at
        // 300 to the one at -300.
        _loop = StartRoutine(SwipeCoFromTo(ScreenOf(*rightDrag), ScreenOf(*leftDrag)));
    }
}

void PromoBoxTutorialUI::OnCollectionShelfStateEnter() {
    // The shelf can be entered from other states too; only an arrival from the promo box has
    // something to place.
    if (GameStateManager::LastState() != PromoBoxState::Instance() || !tapRect) return;
    if (!_vh) _vh = VirtualHand::Instance();
    Show(tapToPlaceString);
    _loop = StartRoutine(TapCo());
}

Routine PromoBoxTutorialUI::SwipeCoFromTo(glm::vec2 from, glm::vec2 to) {
    co_await Wait::NextFrame();
    // Goes on until the routine is stopped. With `handTime` at 1.2, the drag is given 1.2 and a
    // rest of 1.2 seconds follows.
    while (_vh) {
        _vh->Show();
        co_await _vh->DragFromTo(from, to, handTime);
        co_await Wait::Seconds(handTime);
    }
}

Routine PromoBoxTutorialUI::TapCo() {
    co_await Wait::NextFrame();
    while (_vh && tapRect) {
        // Moved before it is shown, so the hand does not appear where the last hint left it.
        _vh->Teleport(ScreenOf(*tapRect));
        _vh->Show();
        co_await _vh->Tap();
        co_await Wait::Seconds(handTime);
    }
}

void PromoBoxTutorialUI::StopTutorialUI() {
    // This runs at every phase change, with or without a hint on screen, so each part is checked
    // by itself.
    if (_loop.IsRunning()) StopRoutine(_loop);
    if (_vh) _vh->Hide();
    if (_canvas) _canvas->SetEnabled(false);
}

void BuildPromoBoxTutorial(Scene& scene) {
    using namespace Kit;
    Object& root = scene.CreateObject("Promo Box Hint");
    auto& canvas = root.Add<Canvas>();
    canvas.sortingOrder = CanvasOrder::Screens + 5;
    auto& hint = root.Add<PromoBoxTutorialUI>();
    Object& banner = Panel(root, "Hint Banner", Anchor::Bottom, {900, 200}, {0, 380});
    Label& text = DisplayText(banner, "Hint", "", Theme::Text::Title, Anchor::Centre, {840, 170});
    hint.messageTxt = &text.GetObject().Add<LocalizedLabel>();
    hint.leftDrag = &Kit::Rect(root, "Left Drag", Anchor::Centre, {10, 10}, {-300, -160});
    hint.rightDrag = &Kit::Rect(root, "Right Drag", Anchor::Centre, {10, 10}, {300, -160});
    hint.tapRect = &Kit::Rect(root, "Tap", Anchor::Centre, {10, 10}, {0, 150});
    // The hand lives on a canvas of its own, always drawn and hidden by itself, since any hint may borrow it.
    if (!VirtualHand::Instance()) {
        Object& hand = scene.CreateObject("Hint Hand");
        // One above the hint's own canvas, so the hand is drawn over the banner.
        hand.Add<Canvas>().sortingOrder = CanvasOrder::Screens + 6;
        BuildVirtualHand(hand);
    }
}

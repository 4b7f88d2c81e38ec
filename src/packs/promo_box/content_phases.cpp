/*
 * Walks through the box's items once the plastic is off: packs come out of the open box, then
 * cards and the gadget are presented at the shelf. Both phases ask the box for its current item
 * and choose by its dynamic type; they never move the index themselves, and the opening of a pack
 * or card happens in another game state. A null item, or one the shelf phase cannot place, ends
 * the box through `FinishPromoBox`.
 */
#include "packs/promo_box/content_phases.h"

#include "collection/save/collection_rules.h"
#include "core/camera/camera_manager.h"
#include "core/camera/virtual_camera.h"
#include "core/saves/sections/player_save.h"
#include "core/services/timing/coroutine_utility.h"
#include "core/states/game_state_manager.h"
#include "engine/animation/animator_component.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "liveops/rating/app_rating.h"
#include "packs/promo_box/promo_box.h"
#include "packs/promo_box/promo_box_camera.h"
#include "packs/promo_box/promo_box_item.h"
#include "packs/promo_box/promo_box_state.h"
#include "packs/shelf/collection_shelf_state.h"
#include "platform/log.h"

namespace {

// The null check matters: with neither a last state nor a shelf instance, the two pointers would
// compare equal.
bool CameFromShelf() {
    const GameState* last = GameStateManager::LastState();
    return last && last == CollectionShelfState::Instance();
}

}  // namespace

void FinishPromoBox(PromoBoxState& state) {
    // Saved first, so a quit before the delayed switch below still continues in the album.
    CollectionRules::Current().Player().SetGameLoopPhase(GameLoopPhase::BinderGame);
    // The switch waits a frame, so the reset, the hiding of the box and the rating request below
    // are all issued before the album state is entered.
    CoroutineUtility::FrameDelay(state, [] { GameStateManager::SetState(GameStateManager::links.binderState, false); });
    state.ResetBoxAndSave();
    if (state.promoBox) state.promoBox->GetObject().SetActive(false);
    AppRating::ShowPopup();
}

// Dereferences the context's box, so that must be set before either content phase is made.
InteractWithContentPhase::InteractWithContentPhase(PromoBoxState& context)
    : PromoBoxPhase(context), _promoBox(*context.promoBox) {}

void InteractWithContentPhase::OnEnter() {
    if (_promoBox.Animator) {
        _promoBox.Animator->SetEnabled(true);
        _promoBox.Animator->Play("Open Box");
    }
    // The wait does not depend on the animator, so a box without one still brings out its item.
    CoroutineUtility::Delay(_promoBox, 0.5f, WhileCurrent([this] { ShowNextItem(); }));
}

void InteractWithContentPhase::ShowNextItem() {
    PromoBoxItem* item = _promoBox.CurrentItem();
    if (!item) {
        // Out of items here too: the box ends and the game moves on, as it does from the shelf.
        FinishPromoBox(ctx);
        return;
    }
    if (dynamic_cast<CardPackItem*>(item)) {
        item->ShowInPosition(*ctx.PackShowTrans, 1, [] {
            if (GameStateManager::links.setupPackInstantly) GameStateManager::links.setupPackInstantly();
            GameStateManager::SetState(GameStateManager::links.unpackState, true);
        });
        return;
    }
    Log::Info("NEXT PHASE!");
    // Packs are numbered before cards and the gadget, so once a different item turns up no pack
    // can follow it.
    ctx.SetPhase<InteractWithCollectionShelfObjectPhase>();
}

InteractWithCollectionShelfObjectPhase::InteractWithCollectionShelfObjectPhase(PromoBoxState& context)
    : PromoBoxPhase(context), _promoBox(*context.promoBox), _promoCam(context.Camera()) {
    // Without the camera manager or this named camera the reference stays empty, and the camera
    // moves of this phase are skipped.
    if (CameraManager* cameras = CameraManager::Instance())
        if (VirtualCamera* pose = cameras->GetCamera("CollectionShelfState")) _collectionCam = &pose->GetObject();
}

void InteractWithCollectionShelfObjectPhase::OnEnter() {
    // The box halves are moved by code from here on, and a running animator could write over their
    // transforms.
    if (_promoBox.Animator) _promoBox.Animator->SetEnabled(false);
    if (_promoCam) _promoCam->SetNewFov();
    // There are three ways in: from the content phase the move is animated, from the shelf state
    // everything already stands in place, and otherwise, as after a restart, the end pose is set
    // at once.
    if (dynamic_cast<InteractWithContentPhase*>(ctx.LastPhase())) {
        ArriveFromContent();
        return;
    }
    if (!CameFromShelf()) JumpToShelf();
    CoroutineUtility::FrameDelay(ctx, WhileCurrent([this] { ShowNextItem(); }));
}

void InteractWithCollectionShelfObjectPhase::ArriveFromContent() {
    if (_promoCam && _collectionCam) _promoCam->MoveTo(*_collectionCam, 2);
    // The next item hangs on the end of this tween. When the bottom half or its marker is absent,
    // a plain delay of the same 2 takes over, so the item comes either way.
    if (Object* bottom = _promoBox.BottomBoxTrans(); bottom && ctx.BottomBoxPlaceholder)
        Tweens::Move(bottom->transform, ctx.BottomBoxPlaceholder->transform.Position(), 2)
            .Ease(Ease::InOutSine)
            .OnComplete(WhileCurrent([this] { ShowNextItem(); }));
    else
        CoroutineUtility::Delay(ctx, 2, WhileCurrent([this] { ShowNextItem(); }));
    if (Object* top = _promoBox.TopBoxTrans(); top && ctx.TopBoxPlaceholder) {
        // The callback holds a `Ref` and tests it, since the lid may be gone by the time the tween
        // ends. At 1.8 against 2, the lid is hidden before the next item is shown.
        Ref<Object> lid(top);
        Tweens::Move(top->transform, ctx.TopBoxPlaceholder->transform.Position(), 1.8f)
            .Ease(Ease::InOutSine)
            .OnComplete([lid] {
                if (lid) lid->SetActive(false);
            });
    }
}

// Sets in one step the pose `ArriveFromContent` animates towards. Rotations are copied as well,
// and the plastic is hidden because its removal may not have been played on this visit.
void InteractWithCollectionShelfObjectPhase::JumpToShelf() {
    if (_promoCam && _collectionCam) _promoCam->JumpTo(*_collectionCam);
    const auto place = [](Object* part, const Ref<Object>& mark) {
        if (!part || !mark) return;
        part->transform.SetPosition(mark->transform.Position());
        part->transform.SetRotation(mark->transform.Rotation());
    };
    place(_promoBox.BottomBoxTrans(), ctx.BottomBoxPlaceholder);
    place(_promoBox.TopBoxTrans(), ctx.TopBoxPlaceholder);
    if (Object* top = _promoBox.TopBoxTrans()) top->SetActive(false);
    if (Object* plastic = _promoBox.Plastic()) plastic->SetActive(false);
}

void InteractWithCollectionShelfObjectPhase::ShowNextItem() {
    PromoBoxItem* item = _promoBox.CurrentItem();
    if (!item) {
        FinishPromoBox(ctx);
        return;
    }
    CollectionShelfState* shelf = CollectionShelfState::Instance();
    // A gadget needs the shelf and its placeholder; if either is absent it falls through to the
    // warning and ends the box.
    if (dynamic_cast<GadgetItem*>(item) && shelf && shelf->ShowPlaceholder) {
        Ref<Object> slot(&item->GetObject());
        item->ShowInPosition(*shelf->ShowPlaceholder, 1, [this, slot] {
            GameStateManager::SetState<CollectionShelfState>(false);
            if (slot && slot->ChildCount() > 0) Destroy(slot->Child(0));
            ResetBottomBox();
        });
        return;
    }
    if (dynamic_cast<SingleCardItem*>(item) && ctx.SingleCardShowTrans) {
        item->ShowInPosition(*ctx.SingleCardShowTrans, 1,
                             [] { GameStateManager::SetState(GameStateManager::links.singleCardUnpackState, false); });
        return;
    }
    // Also reached by a pack, which has no branch in this phase. Ending the box keeps the player
    // from waiting on an item that would never appear.
    Log::Warning("A promo box item with nowhere to go: the box ends");
    FinishPromoBox(ctx);
}

// Slides the bottom half 60 units along negative x from wherever it stands (x = 10 ends at -50),
// then hides it. `PromoBox::ResetBox` shows it again at its local origin.
void InteractWithCollectionShelfObjectPhase::ResetBottomBox() {
    Object* bottom = _promoBox.BottomBoxTrans();
    if (!bottom) return;
    Ref<Object> target(bottom);
    Tweens::Move(bottom->transform, bottom->transform.Position() + glm::vec3(-60, 0, 0), 1).OnComplete([target] {
        if (target) target->SetActive(false);
    });
}

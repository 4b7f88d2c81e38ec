/*
 * Brings the binder in, chooses between the sleeve game and the buttons, and puts the binder away
 * again. Init reaches SetupBinder at once when the shelf has prepared the binder, else after the
 * flight; Exit goes through CloseBinder to HideBinder. `_openedFromCollectionUI` picks that way in
 * and the back or next button. `_hideBannerAnim` holds the pending slide, which has to be killed
 * before the binder is shown again, or its end would hide it.
 */
#include "packs/binder/binder_state.h"

#include <utility>

#include "collection/save/collection_rules.h"
#include "core/saves/save_load_manager.h"
#include "core/saves/sections/player_save.h"
#include "core/states/game_state_manager.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "packs/binder/binder.h"
#include "packs/binder/binder_ui.h"
#include "packs/post_pack/pack_reward_ui.h"
#include "packs/promo_box/promo_box_state.h"

namespace {

constexpr float FlyDuration = 1.5f;
constexpr float FlyInDistance = 50;
constexpr float SlideTowardsOpening = 70;

bool IsUnpackState(const GameState* state) {
    const std::type_info* unpack = GameStateManager::links.unpackState;
    // Compares the exact dynamic type, so a class derived from the unpack state doesn't match; a
    // null state or an unset link gives false.
    return state && unpack && typeid(*state) == *unpack;
}

PlayerSave& Player() { return SaveLoadManager::Instance().playerSave; }

}  // namespace

void BinderState::Awake() {
    GameState::Awake();
    _startPosition = GetTransform().Position();
    _instance = this;
    Binder::OnSleeveGameEnd.Add(this, &BinderState::OnSleeveGameEnd);
}

void BinderState::OnDestroy() { Release(); }

// Runs from both OnDestroy and the destructor, so it has to bear being called twice. The
// comparison keeps a newer instance registered when an older one goes.
void BinderState::Release() {
    Binder::OnSleeveGameEnd.RemoveAll(this);
    if (_instance == this) _instance = nullptr;
}

void BinderState::Init() {
    GameState::Init();
    // ShowBinderInCollectionShelf has already loaded the chosen set; going on would replace it
    // with the current set.
    if (_openedFromCollectionUI) {
        SetupBinder();
        return;
    }
    _hideBannerAnim.Kill();
    binder->SetActive(true);
    binder->EnableMissingCardInfo(false);
    binder->Init(CollectionRules::Current().CurrentSetIndex());
    GetTransform().SetPosition(_startPosition + glm::vec3(0, 0, -1) * FlyInDistance);
    Ref<BinderState> self(this);
    Tweens::Move(GetTransform(), _startPosition, FlyDuration).OnComplete([self] {
        if (self) self->SetupBinder();
    });
}

void BinderState::Enter() {
    GameState::Enter();
    // Reads and clears the request in one step, so it opens the binder for one arrival only.
    if (!std::exchange(_openOnArrival, false)) return;
    binder->OpenBinder();
}

void BinderState::OpenOnArrival() {
    // Set before the switch, because Enter reads it.
    _openOnArrival = true;
    GameStateManager::SetState<BinderState>(false);
}

void BinderState::Exit() {
    GameState::Exit();
    _openOnArrival = false;
    CloseBinder(false);
}

void BinderState::SetupBinder() {
    if (CollectionRules::Current().HasNewCards()) {
        Ref<Binder> model = binder;
        binder->OpenBinder([model] {
            if (model) model->StartSleeveGame();
        });
    } else {
        binderUI->ActiveOpenBinderButton();
        if (_openedFromCollectionUI)
            binderUI->ShowBackButton();
        else
            binderUI->ShowNextButton();
    }
    binderUI->SetActive(true);
}

void BinderState::ShowBinderInCollectionShelf(int setIndex) {
    _openedFromCollectionUI = true;
    _hideBannerAnim.Kill();
    binder->SetActive(true);
    binder->EnableMissingCardInfo(true);
    binder->Init(setIndex);
    SetupBinder();
}

void BinderState::CloseBinder(bool immediately) {
    binder->CloseBinder();
    binderUI->SetActive(false);
    if (immediately) {
        HideBinder();
        return;
    }
    GetTransform().SetPosition(_startPosition);
    const bool towardsOpening = IsUnpackState(GameStateManager::State());
    // Towards the pack opening the binder slides 70 units along x. Otherwise the target equals the
    // position just set, so the tween only serves as a 1.5 s wait before the binder is hidden.
    const glm::vec3 to = _startPosition + (towardsOpening ? glm::vec3(1, 0, 0) * SlideTowardsOpening : glm::vec3(0));
    Ref<BinderState> self(this);
    _hideBannerAnim = Tweens::Move(GetTransform(), to, FlyDuration).OnComplete([self] {
        if (self) self->HideBinder();
    });
}

void BinderState::HideBinder() {
    if (!binder->GetObject().ActiveSelf()) return;
    binder->SetActive(false);
    _openedFromCollectionUI = false;
}

void BinderState::OnSleeveGameEnd() {
    if (PackRewardUI::IsActive() || !binder->Active()) return;
    // In the promo box phase the box goes on with its next step, so the phase isn't set to Home
    // here and no button is shown.
    if (Player().GetGameLoopPhase() == GameLoopPhase::PromoBox) {
        if (PromoBoxState* box = PromoBoxState::Instance()) box->CurrentItemCompleted();
        GameStateManager::SetState<PromoBoxState>(false);
        return;
    }
    Player().SetGameLoopPhase(GameLoopPhase::Home);
    binder->EnableMissingCardInfo(true);
    if (_openedFromCollectionUI)
        binderUI->ShowBackButton();
    else
        binderUI->ShowNextButton();
}

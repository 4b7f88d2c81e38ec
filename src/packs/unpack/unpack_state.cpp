/*
 * Runs a pack's opening from set-up until its cards have arrived. Init or Enter calls Setup, which
 * resets the model, tear and darkness, hands the sorted cards to the spawner and enables the
 * component. Update then turns the drag into tear progress until Open takes over and tweens finish
 * the tear and play the "Unpack" clip. The clip's event starts the spawner, whose end event hides
 * the model and disables the component again. The progress in _animTime drives the animator, the
 * glow and the darkness together.
 */
#include "packs/unpack/unpack_state.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/gtc/quaternion.hpp>

#include "collection/catalogue/card_data.h"
#include "collection/catalogue/card_pack_data.h"
#include "collection/catalogue/pack_pool.h"
#include "collection/level/player_level_manager.h"
#include "collection/level/player_level_progression_data.h"
#include "collection/packs/card_comparers.h"
#include "collection/save/collection_rules.h"
#include "collection/views/card_face_view.h"
#include "collection/views/pack_views.h"
#include "core/saves/sections/player_save.h"
#include "core/states/game_state_manager.h"
#include "engine/input/input.h"
#include "engine/particles/particle_component.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "packs/unpack/unpack_card_spawner.h"
#include "packs/unpack/unpack_reveal_game.h"
#include "platform/log.h"

namespace {

constexpr const char* OpenTime = "OpenTime";
constexpr float GlowThreshold = 0.02f;

// The direction must be neither zero nor parallel to the y axis. The idle motion passes 1 sideways
// against 20 forward, a tilt of about 3 degrees.
glm::quat Looking(glm::vec3 direction) { return glm::quatLookAtLH(glm::normalize(direction), glm::vec3(0, 1, 0)); }

/// Holds the new hits of the pack's pool that the player does not own yet.
bool HoldsNewHit(const CardPackData& pack, const std::vector<CardData*>& cards) {
    const CollectionRules rules = CollectionRules::Current();
    // A pack without a pool never counts as holding a new hit.
    return pack.packPool && std::ranges::any_of(cards, [&](const CardData* card) {
               return pack.packPool->ContainsCard(PackPool::CardPoolType::Hit, card) && !rules.HasCard(card);
           });
}

}  // namespace

void UnpackState::Awake() {
    GameState::Awake();
    _instance = this;
    _animator = GetObject().GetInChildren<AnimatorComponent>(true);
    _graphic = GetObject().GetInChildren<CardPackGraphic>(true);
    // Stays disabled until Setup, so no drag is read before a pack is shown.
    SetEnabled(false);
    Reset();
    UnpackCardSpawner::OnAnimationEnd.Add(this, &UnpackState::OnCardsArrived);
    UnpackRevealGame::OnCompleted.Add(this, &UnpackState::OnRevealCompleted);
}

void UnpackState::Release() {
    _cardIdleRotationTween.Kill();
    // OnDestroy and the destructor both come here; the second call finds _instance already cleared
    // and stops.
    if (_instance != this) return;
    _instance = nullptr;
    UnpackCardSpawner::OnAnimationEnd.RemoveAll(this);
    UnpackRevealGame::OnCompleted.RemoveAll(this);
}

glm::vec2 UnpackState::GetNormalizedMousePosition() {
    // A width of 0 counts as 1, which avoids a division by zero.
    return Input::PointerPosition() / static_cast<float>(std::max(Screen::Width(), 1));
}

void UnpackState::Init() {
    GameState::Init();
    if (SetupPackInstantly)
        _redirectOnEnter = !Setup();
    else
        PrepareCardFaces();
}

void UnpackState::PrepareCardFaces() {
    // The pack is set up as the camera arrives, and its cards are seen at once: their faces' pictures are made while
    // it flies in.
    std::vector<CardData*> cards;
    std::vector<ExtraCards::Data::ExtraCardData*> extraCards;
    // Without a stored pack there is nothing to prepare; Enter finds that out again through Setup
    // and redirects.
    if (!CollectionRules::Current().GetCurrentPack(cards, extraCards)) return;
    for (const CardData* card : cards) CardViews::PrepareFace(*card);
}

void UnpackState::Enter() {
    GameState::Enter();
    // The flag is copied before it is cleared, because the check at the end still needs to know
    // whether Init has already done the set-up. Clearing it first also covers the early return.
    const bool setUpInInit = SetupPackInstantly;
    SetupPackInstantly = false;
    // A missing pack found in `Init` waits until here: leaving from inside `Init` would let the change that brought
    // us here finish on top of the shop's own, and the shop would be entered twice.
    if (_redirectOnEnter) {
        _redirectOnEnter = false;
        return RedirectHome();
    }
    if (!setUpInInit && !Setup()) RedirectHome();
}

void UnpackState::Dispose() {
    GameState::Dispose();
    _cardIdleRotationTween.Kill();
}

void UnpackState::Reset() {
    if (_graphic) _graphic->GetObject().SetActive(false);
}

void UnpackState::RedirectHome() {
    Log::Warning("There's no pack to open: back to the shop");
    CollectionRules::Current().Player().SetGameLoopPhase(GameLoopPhase::Home);
    GameStateManager::SetState(GameStateManager::links.shopState, false);
}

// Returns false before changing any field when no pack is stored; both callers turn that into a
// redirect.
bool UnpackState::Setup() {
    std::vector<CardData*> cards;
    std::vector<ExtraCards::Data::ExtraCardData*> extraCards;
    CardPackData* pack = CollectionRules::Current().GetCurrentPack(cards, extraCards);
    if (!pack) return false;

    _containsHitCard = HoldsNewHit(*pack, cards);
    if (_graphic) {
        _graphic->SetupGraphic(pack);
        Transform& model = _graphic->GetObject().transform;
        // A tween still running on the model would overwrite the pose set next.
        Tweens::Kill(_graphic->GetObject());
        model.SetLocalPosition(glm::vec3(0));
        model.SetLocalRotation(glm::quat(1, 0, 0, 0));
        _graphic->GetObject().SetActive(true);
    }
    _opened = false;
    _animTime = 0;
    _lastUpdate = 0;
    // A finger still down from the screen before starts no tear of its own.
    _startingX = GetNormalizedMousePosition().x;
    _tween.Kill();
    if (_animator && _animator->HasController()) {
        _animator->SetFloat(OpenTime, 0);
        _animator->Play("Open");
    }
    // The fade of an earlier reveal may still be running and would write its own alpha over the 0.
    _darkFade.Kill();
    SetDarkness(0);
    SetEnabled(true);
    _experienceObtained = 0;

    // Sorted before spawning, since the spawner receives the cards in this order.
    std::ranges::sort(cards, CardComparerByRarity{});
    if (spawner) {
        spawner->Initialize();
        spawner->SpawnCards(*pack, cards, extraCards);
    }
    StartIdleRotation();
    return true;
}

// Turns the model to the loop's first direction in half a second, then circles without end. At t =
// 0 the loop looks along (1, 0, 20), just where the first turn ended, so nothing jumps. The height
// is 0 at t = 0, 0.5 at half a circle and 0 again at the full one, so each repeat joins up too.
void UnpackState::StartIdleRotation() {
    _cardIdleRotationTween.Kill();
    if (!_graphic) return;
    Transform& model = _graphic->GetObject().transform;
    Sequence wobble = Tweens::NewSequence();
    wobble.Append(Tweens::LocalRotate(model, Looking({1, 0, 20}), 0.5f));
    wobble.AppendCallback([this, &model] {
        // Takes the place of the finished sequence in the same handle, so one Kill stops whichever
        // part is running.
        _cardIdleRotationTween = Tweens::Value(0.f, 2 * std::numbers::pi_v<float>, 4,
                                               [&model](float t) {
                                                   model.SetLocalRotation(Looking({std::cos(t), std::sin(t), 20}));
                                                   model.SetLocalPosition(glm::vec3(0, 0.5f * std::sin(t / 2), 0));
                                               })
                                     .Ease(Ease::Linear)
                                     .Loops(-1)
                                     .LinkTo(model.GetObject());
    });
    _cardIdleRotationTween = wobble.LinkTo(model.GetObject());
}

void UnpackState::Update() {
    if (!_opened) ReadTear();
}

void UnpackState::ReadTear() {
    const float x = GetNormalizedMousePosition().x;
    if (Input::PointerWentDown()) {
        _startingX = x;
        // A spring-back still under way jumps to its end at 0, or it would fight the new drag over
        // the progress.
        if (_tween.IsActive()) _tween.Complete();
        return;
    }
    if (Input::PointerHeld()) {
        // With the default deltaXToOpen of 0.25, a drag over 0.1 of the width gives 0.4, and a
        // drag to the left stays at 0. The pack opens once the drag exceeds 0.125 of the width,
        // without waiting for the release.
        SetTear(std::clamp((x - _startingX) / deltaXToOpen, 0.f, 1.f), true);
        if (_animTime > openAnimationTime) Open();
        return;
    }
    if (!Input::PointerWentUp()) return;
    // The next drag announces its tear from the start again, also after one dragged back to nothing.
    _lastUpdate = 0;
    if (_animTime > 0) {
        // The way back takes longer the further the tear had come: from 0.4 it lasts 0.16 seconds.
        // It announces no opening.
        _tween = Tweens::Value(_animTime, 0.f, std::clamp(_animTime, 0.f, 1.f) * 0.4f,
                               [this](float value) { SetTear(value, false); })
                     .Ease(Ease::OutSine)
                     .LinkTo(*this);
    }
}

void UnpackState::SetTear(float progress, bool raiseOpening) {
    _animTime = progress;
    UpdateGlow();
    // _lastUpdate holds the furthest progress announced in this drag, so moving back and forth
    // below it stays silent. A jump from 0.1 to 0.3 within one frame raises the event once, not
    // four times.
    if (raiseOpening && _animTime >= _lastUpdate + UpdateDelay) {
        _lastUpdate = _animTime;
        OnPackOpening.Raise();
    }
    if (_animator && _animator->HasController()) _animator->SetFloat(OpenTime, _animTime);
}

void UnpackState::Open() {
    // Set first, as it keeps Update from reading the pointer while the tween below finishes the
    // tear.
    _opened = true;
    // Comes before the event, so listeners already find this pack's amount in ExperienceObtained.
    AddExperience();
    OnPackOpened.Raise();
    _tween = Tweens::Value(_animTime, 1.f, 0.4f, [this](float value) { SetTear(value, true); })
                 .Ease(Ease::OutSine)
                 .LinkTo(*this)
                 .OnComplete([this] {
                     // Stopped only after the last SetTear, because UpdateGlow would start it
                     // again at any progress above the threshold.
                     if (glowVFX) glowVFX->Stop();
                     Sequence unpack = Tweens::NewSequence();
                     // A new hit holds the pack back longer: counted from Open, it goes away after
                     // 0.4 + 1 + 0.5 = 1.9 seconds, otherwise after 1 second.
                     unpack.AppendInterval(_containsHitCard ? 1.f : 0.1f);
                     unpack.AppendCallback([this] {
                         if (_animator && _animator->HasController()) _animator->Play("Unpack");
                     });
                     unpack.AppendInterval(0.5f);
                     unpack.AppendCallback([] { OnPackGoesAway.Raise(); });
                     unpack.LinkTo(*this);
                 });
}

void UnpackState::AddExperience() {
    Log::Info("Add Experience");
    std::vector<CardData*> cards;
    std::vector<ExtraCards::Data::ExtraCardData*> extraCards;
    const CardPackData* pack = CollectionRules::Current().GetCurrentPack(cards, extraCards);
    const PlayerLevelProgressionData* levels = PlayerLevelProgressionData::Instance();
    // Becomes 0 when the pack or the level data is missing, so the amount of an earlier pack never
    // remains. It is kept even if there is no model to send particles from.
    _experienceObtained = pack && levels ? levels->GetExperienceObtained(*pack) : 0;
    if (_experienceObtained == 0 || !_graphic) return;
    PlayerLevelManager::AddExperienceParticles(_experienceObtained, 2,
                                               _graphic->GetObject().transform.Position() + glm::vec3(0, 7, 0), 0.1f);
}

void UnpackState::UpdateGlow() {
    // Without a new hit the darkness stays at the 0 that Setup gave it.
    if (!_containsHitCard) return;
    if (glowVFX) {
        // The glow follows the tear both ways, so dragging back below the threshold puts it out
        // again.
        if (!glowVFX->IsPlaying() && _animTime > GlowThreshold) glowVFX->Play();
        if (glowVFX->IsPlaying() && _animTime < GlowThreshold) glowVFX->Stop();
    }
    SetDarkness(darkBackgroundCurve.Evaluate(_animTime));
}

void UnpackState::DropCardsAnimationEvent() {
    if (spawner) spawner->RotateAnimation();
}

void UnpackState::OnAnimationEvent(std::string_view name) {
    if (name == "DropCards") DropCardsAnimationEvent();
}

void UnpackState::OnCardsArrived() {
    if (_animator && _animator->HasController()) _animator->GetAnimator().Rebind();
    Reset();
    // Ends the reading of input until the next Setup enables the component.
    SetEnabled(false);
}

void UnpackState::SetDarkness(float alpha) {
    _backgroundColor.a = alpha;
    if (!darkBackground) return;
    darkBackground->properties.SetColor("_BaseColor", _backgroundColor);
    // Clear, the sheet over the whole stage would cost a full screen's blending for nothing.
    darkBackground->SetEnabled(alpha > 0);
}

void UnpackState::OnRevealCompleted() {
    _darkFade.Kill();
    // Starts from the alpha reached by the tear, so the fade begins without a jump; at 0
    // SetDarkness also switches the sheet off.
    _darkFade = Tweens::Value(_backgroundColor.a, 0.f, 1, [this](float alpha) { SetDarkness(alpha); }).LinkTo(*this);
}

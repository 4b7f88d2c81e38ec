/*
 * Shows a pack in front of the camera, either as a gift with backdrop, title and open button, or
 * as a bare floating preview. Both ways share the same model, holder and tweens, so each sets the
 * canvases, backdrop and scale it needs instead of relying on what the last one left. `Awake`
 * records the authored scale and backdrop colour that later resets return to. Tweens are kept in
 * three handles, and `KillTweens` clears them before a new show, on closing and on destruction.
 */
#include "packs/post_pack/pack_reward_ui.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <numbers>

#include "collection/views/pack_views.h"
#include "core/l10n/localized_label.h"
#include "core/states/game_state_manager.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_tweens.h"
#include "liveops/ads/ads_manager.h"

namespace {

// The overlay stands this far in front of the camera: near enough that the scene behind it does not cut through
// its backdrop, and scaled so that it always fills the view as it does at `AuthoredViewHeight` units of height.
constexpr float Distance = 20;
constexpr float AuthoredViewHeight = 30;
// The preview floats above the offer panel, by this share of the view's height.
constexpr float PreviewLift = 0.17f;
constexpr float TwoPi = 2 * std::numbers::pi_v<float>;

// Joined, the punch starts together with the sequence's latest tween; appended, it waits for the
// end of the sequence.
void PunchScale(Sequence& sequence, Transform& target, float amount, float duration, bool join) {
    Tween punch = Tweens::PunchScale(target, glm::vec3(amount), duration, 10, 1);
    join ? sequence.Join(punch) : sequence.Append(punch);
}

}  // namespace

void PackRewardUI::Awake() {
    _instance = this;
    _canvas = parent ? parent->GetInChildren<Canvas>(true) : nullptr;
    // Remembered because the preview starts from scale 0 and a punch can be cut off halfway, so
    // the live scale cannot be relied on later.
    if (movingTransform) _movingTransformScale = movingTransform->transform.LocalScale();
    if (background) _backgroundColor = background->color;
    if (binderGraphic) binderGraphic->SetActive(false);
    GetObject().SetActive(false);
    SetCanvasesEnabled(false);
}

void PackRewardUI::OnDestroy() {
    // The callbacks hold `this`, so they must not outlive the component.
    KillTweens();
    Release();
}

void PackRewardUI::Release() {
    if (_instance == this) _instance = nullptr;
}

void PackRewardUI::SetCanvasesEnabled(bool enabled) {
    if (_canvas) _canvas->SetEnabled(enabled);
    if (overlayCanvas) overlayCanvas->SetEnabled(enabled);
}

// Also false when there is no instance, so callers need no check of their own.
bool PackRewardUI::IsActive() { return _instance && _instance->GetObject().ActiveSelf(); }

void PackRewardUI::ShowPackModel(CardPackData& pack) {
    if (binderGraphic) binderGraphic->SetActive(false);
    if (packGraphic) {
        packGraphic->GetObject().SetActive(true);
        packGraphic->SetupGraphic(&pack);
    }
}

void PackRewardUI::PlaceInFront(float lift) {
    Camera* camera = Camera::Main();
    if (!camera || !parent) return;
    // Facing the camera, at the same share of its view whatever its field of view.
    const Transform& eye = camera->GetObject().transform;
    // Height of the view at that distance. A field of view of 60° gives 2 * 20 * tan(30°), about
    // 23.1 units, so the parent is scaled by 23.1 / 30, about 0.77, and the preview's lift of 0.17
    // moves it up about 3.9 units.
    const float viewHeight = 2 * Distance * std::tan(glm::radians(camera->fieldOfView) / 2);
    parent->transform.SetPosition(eye.Position() + eye.Forward() * Distance + eye.Up() * (lift * viewHeight));
    parent->transform.SetRotation(eye.Rotation());
    parent->transform.SetLocalScale(glm::vec3(viewHeight / AuthoredViewHeight));
}

void PackRewardUI::GivePackReward(CardPackData& pack, const LocalizedString& title) {
    ShowPackModel(pack);
    // A preview shown earlier has switched the backdrop off.
    if (background) background->SetEnabled(true);
    SetCanvasesEnabled(true);
    titleText->SetText(title);
    ResetUI();
    GetObject().SetActive(true);
    // A frame later, once the layout has placed the title and the button the punches start from.
    KillTweens();
    _showSequence = Tweens::NewSequence();
    _showSequence.AppendInterval(0).AppendCallback([this] { PlayShowAnimation(); }).LinkTo(*this);
}

// Puts all the intro animates at its starting point: pack upright at its authored scale, backdrop,
// title and button fully transparent. The scales of title and button are reset too, since an
// interrupted punch may have left them off 1.
void PackRewardUI::ResetUI() {
    PlaceInFront(0);
    Transform& holder = movingTransform->transform;
    holder.SetLocalRotation(glm::quat(1, 0, 0, 0));
    holder.SetLocalScale(_movingTransformScale);
    if (background) background->color = glm::vec4(glm::vec3(_backgroundColor), 0);
    Graphic& title = *titleText->GetObject().Get<Graphic>();
    title.color.a = 0;
    openButton->alpha = 0;
    titleText->GetObject().transform.SetLocalScale(glm::vec3(1));
    openButton->GetObject().transform.SetLocalScale(glm::vec3(1));
}

// Counted from the start of the sequence: the title fades and punches from 0 to 0.5 s, the
// interstitial is requested at 0.6 s, the button fades and punches from 0.6 to 1.1 s, and the idle
// loop begins at 1.6 s. The backdrop, the pack's punch and the wobble run beside it.
void PackRewardUI::PlayShowAnimation() {
    Transform& title = titleText->GetObject().transform;
    Transform& button = openButton->GetObject().transform;
    Graphic& titleGraphic = *titleText->GetObject().Get<Graphic>();
    if (background) Tweens::Fade(*background, 0.5f, 0.5f);
    Tweens::PunchScale(movingTransform->transform, glm::vec3(0.2f), 0.25f, 2, 1);
    StartIdleRotation();

    _uiPunchSequence = Tweens::NewSequence();
    _uiPunchSequence.Append(Tweens::Fade(titleGraphic, 1, 0.2f));
    PunchScale(_uiPunchSequence, title, 0.2f, 0.5f, true);
    // The request comes while the open button is still transparent, ahead of its fade.
    _uiPunchSequence.AppendInterval(0.1f).AppendCallback([] {
        if (Advertising::AdsManager* ads = Advertising::AdsManager::Instance())
            ads->TryToShowInterstitialAd(Advertising::Interstitial::BeforeGoldPack);
    });
    _uiPunchSequence.Append(Tweens::Fade(*openButton, 1, 0.2f));
    PunchScale(_uiPunchSequence, button, 0.2f, 0.5f, true);
    _uiPunchSequence.AppendInterval(0.5f).AppendCallback([this, &title, &button] {
        // The idle call to press: the title, then the button half a second later, every 2.5 s.
        Sequence idle = Tweens::NewSequence();
        // One round: title from 0 to 0.5 s, button from 0.5 to 1 s, then 1.5 s of rest.
        idle.Append(Tweens::PunchScale(title, glm::vec3(0.1f), 0.5f, 10, 1))
            .Insert(0.5f, Tweens::PunchScale(button, glm::vec3(0.1f), 0.5f, 10, 1))
            .AppendInterval(1.5f)
            .Forever();
        idle.LinkTo(*this);
        // Takes the place of the finished intro in the same handle, so `KillTweens` stops the idle
        // loop as well.
        _uiPunchSequence = idle;
    });
    _uiPunchSequence.LinkTo(*this);
}

void PackRewardUI::StartIdleRotation() {
    // Only one wobble may run, as two would both write the holder's angles.
    _packIdleRotationTween.Kill();
    Ref<Object> holder = movingTransform;
    // The value covers two full circles in 4 s, so the pack tilts once around every 2 s. It starts
    // at a tilt of (1, 0, 0), reaches (0, 0, 1) after half a second, and ends where it began, so
    // the repeat shows no jump.
    _packIdleRotationTween = Tweens::Value(0.f, 2 * TwoPi, 4,
                                           [holder](float t) {
                                               if (!holder) return;
                                               holder->transform.SetLocalEulerAngles({std::cos(t), 0, std::sin(t)});
                                           })
                                 .Ease(Ease::Linear)
                                 .Forever()
                                 .LinkTo(*this);
}

void PackRewardUI::ShowPreviewPack(CardPackData& pack) {
    ShowPackModel(pack);
    // The preview has no words or button of its own; the offer panel supplies them.
    SetCanvasesEnabled(false);
    if (background) background->SetEnabled(false);
    GetObject().SetActive(true);
    PlaceInFront(PreviewLift);
    // Has to come before the holder is reset, or a tween still running could overwrite the zero
    // scale.
    KillTweens();
    Transform& holder = movingTransform->transform;
    holder.SetLocalRotation(glm::quat(1, 0, 0, 0));
    holder.SetLocalScale(glm::vec3(0));
    _showSequence = Tweens::NewSequence();
    // The wobble waits until the pack has bounced up to full size.
    _showSequence.Append(Tweens::Scale(holder, _movingTransformScale, 0.5f).Ease(Ease::OutBounce))
        .AppendCallback([this] { StartIdleRotation(); })
        .LinkTo(*this);
}

void PackRewardUI::KillTweens() {
    _packIdleRotationTween.Kill();
    _uiPunchSequence.Kill();
    _showSequence.Kill();
    // The pack's punch in `PlayShowAnimation` is not kept in a handle, so it is stopped through
    // its target.
    if (movingTransform) Tweens::Kill(*movingTransform);
}

// `GetNextPackUI` calls this on its presses whether or not a preview is up; on a closed overlay it
// just repeats the switching off.
void PackRewardUI::CloseUI() {
    KillTweens();
    GetObject().SetActive(false);
    SetCanvasesEnabled(false);
}

void PackRewardUI::OnOpenButtonClicked() {
    CloseUI();
    // This hook may be unset. It runs before the state changes, as it does in `OpenGiftedPack`.
    if (GameStateManager::links.setupPackInstantly) GameStateManager::links.setupPackInstantly();
    GameStateManager::SetState(GameStateManager::links.unpackState, false);
}

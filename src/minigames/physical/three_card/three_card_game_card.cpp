/*
 * Animates one card through its spawn, jumps, turn face down and reveal, and reports its landings
 * and clicks to the game. `Setup` has to come first, because `_isNew` decides which badges and
 * effects the later steps play. The spawn and the reveal share `_sequence`, so starting either
 * stops the other, while `Update` keeps the readable face in step with the card's turn.
 */
#include "minigames/physical/three_card/three_card_game_card.h"

#include <algorithm>

#include "collection/catalogue/card_data.h"
#include "collection/save/collection_rules.h"
#include "collection/views/completed_card.h"
#include "collection/views/completed_card_ui.h"
#include "collection/views/unpacked_card_ui.h"
#include "core/l10n/localized_label.h"
#include "core/services/timing/coroutine_utility.h"
#include "engine/particles/particle_component.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_tweens.h"
#include "minigames/physical/three_card/three_card_game_state.h"

namespace ThreeCardGame {

namespace {

constexpr glm::vec3 FaceDown{0, 0, 180};
}  // namespace

void ThreeCardGameCard::Awake() {
    if (!view) view = GetObject().GetInChildren<CompletedCard>(true);
    // Looked up below the view, so the view has to be found first.
    if (!ui && view) ui = view->GetObject().GetInChildren<UnpackedCardUI>(true);
    if (whiteMaskImage) whiteMaskImage->GetObject().SetActive(false);
    // The caption is the label's parent, which carries the plate, so the label must have a parent;
    // switching that off hides both.
    if (bestRewardText) bestRewardText->GetObject().Parent()->SetActive(false);
    SetInteractable(false);
}

void ThreeCardGameCard::OnDestroy() {
    // Callbacks in these tweens use `this`, so they must not run once the card is gone.
    _sequence.Kill();
    Tweens::Kill(GetObject());
}

void ThreeCardGameCard::Setup(CardData& card, bool isNew, bool isExclusive) {
    _cardData = &card;
    _isNew = isNew;
    _isExclusive = isExclusive;
    if (view) {
        // A negative upgrade count is raised to 0, so -1 shows the card as one without upgrades.
        view->Setup(card, std::max(CollectionRules::Current().GetCardUpgradesAmount(&card), 0));
        view->ShowUI(true, false);
    }
    if (ui) ui->Initialize(card);
    // Contents trade places face down: a decoy must not keep the prize's badge.
    if (newBadge && !isNew) newBadge->GetObject().SetActive(false);
    if (bestRewardText) bestRewardText->SetText(isExclusive ? exclusiveRewardString : bestRewardString);
}

void ThreeCardGameCard::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (interactableVFX) {
        interactableVFX->GetObject().SetActive(interactable);
        // Restarted after its object is switched on, so the effect plays from its beginning each
        // time.
        if (interactable) interactableVFX->Restart();
    }
}

void ThreeCardGameCard::OnClickUp() {
    if (!_interactable) return;
    if (ThreeCardGameState* game = ThreeCardGameState::Instance()) game->OnClick(*this);
}

Tween ThreeCardGameCard::SpawnCardAnimation(float delay) {
    _sequence.Kill();
    // Undoes the shadow change a previous `Reveal` made.
    CastShadows(true);
    Transform& transform = GetTransform();
    // Shrunk at once, so the card stays unseen during the delay as well.
    transform.SetLocalScale(glm::vec3(0));
    Sequence spawn = Tweens::NewSequence();
    // With a delay of 0.5 the card grows from 0.5 to 0.9 seconds, lands and shows its badges at
    // 0.9, and finishes its punch at 1.2.
    spawn.AppendInterval(delay)
        .Append(Tweens::Scale(transform, 1.f, 0.4f).From(glm::vec3(0)).Ease(Ease::InSine))
        .AppendCallback([this] {
            OnCardPlaced.Raise();
            if (_isNew) {
                NewBadgeAnimation();
                if (ui && _cardData && _cardData->IsShiny()) ui->ShinyBadgeAnimation();
                BestRewardTextAnimation();
            } else if (ui) {
                ui->DuplicateBadgeAnimation();
            }
        })
        .Append(Tweens::PunchScale(transform, glm::vec3(0.1f), 0.3f, 3, 1));
    spawn.LinkTo(GetObject());
    _sequence = spawn;
    return spawn;
}

void ThreeCardGameCard::NewBadgeAnimation() {
    if (!newBadge) return;
    Image& badge = *newBadge;
    Transform& transform = badge.GetObject().transform;
    badge.GetObject().SetActive(true);
    // An earlier `HideBadges` or the last pop may have left any alpha, so the fade starts from a
    // known value.
    badge.SetAlpha(0);
    Sequence pop = Tweens::NewSequence();
    // The fade runs beside the growth and ends halfway through it: opaque at 0.15 seconds, full
    // size at 0.3, then the punch.
    pop.Append(Tweens::Scale(transform, 1.4f, 0.3f).From(glm::vec3(0.5f)).Ease(Ease::InExpo))
        .Join(Tweens::Fade(badge, 1, 0.15f))
        .Append(Tweens::PunchScale(transform, glm::vec3(0.2f), 0.25f, 10, 1));
    pop.LinkTo(GetObject());
}

void ThreeCardGameCard::BestRewardTextAnimation() {
    if (!bestRewardText) return;
    Object& caption = *bestRewardText->GetObject().Parent();
    Graphic* text = bestRewardText->GetObject().Get<Graphic>();
    Graphic* plate = caption.Get<Graphic>();
    // Size and alpha are set while the caption is still hidden, so it does not flash at full size
    // when switched on 0.2 seconds later.
    caption.transform.SetLocalScale(glm::vec3(0.5f));
    if (text) text->SetAlpha(0);
    if (plate) plate->SetAlpha(0);
    Sequence show = Tweens::NewSequence();
    show.AppendInterval(0.2f)
        .AppendCallback([&caption] { caption.SetActive(true); })
        .Append(Tweens::Scale(caption.transform, 1.f, 0.3f).Ease(EaseSpec{Ease::OutExpo, {.amplitude = 0.2f}}));
    // Both joins start with the scaling, not after it: the caption is opaque at 0.35 seconds and
    // full size at 0.5.
    if (text) show.Join(Tweens::Fade(*text, 1, 0.15f));
    if (plate) show.Join(Tweens::Fade(*plate, 1, 0.15f));
    show.LinkTo(GetObject());
}

Tween ThreeCardGameCard::Jump(glm::vec3 position, float power, float duration, float delay) {
    return Tweens::Jump(GetTransform(), position, power, 1, duration).Ease(Ease::InCubic).Delay(delay).OnComplete([] {
        OnCardPlaced.Raise();
    });
}

void ThreeCardGameCard::Hide(float delay) {
    Tweens::LocalRotate(GetTransform(), FaceDown, 0.3f).Delay(delay);
    // Waits as long as the turn does, so with a delay of 0.5 the card turns and its badges fade
    // together from 0.5 to 0.8 seconds.
    CoroutineUtility::Delay(*this, delay, [this] { HideBadges(); });
}

void ThreeCardGameCard::HideBadges() {
    if (!_isNew) {
        if (ui) ui->HideDuplicateBadge();
        return;
    }
    if (newBadge) Tweens::Fade(*newBadge, 0, 0.3f);
    if (!bestRewardText) return;
    Object& caption = *bestRewardText->GetObject().Parent();
    if (Graphic* plate = caption.Get<Graphic>()) Tweens::Fade(*plate, 0, 0.3f);
    // The caption is switched off when the text has faded; the plate's fade takes the same 0.3
    // seconds, so neither is cut short.
    if (Graphic* text = bestRewardText->GetObject().Get<Graphic>())
        Tweens::Fade(*text, 0, 0.3f).OnComplete([&caption] { caption.SetActive(false); });
}

// Everything is placed on one timeline: lift from 0 to 0.8 seconds, jump to `position` from 0.8 to
// 1.6, turn to `euler` from 1.0 to 1.5, then effects and callback at 1.6. Changing one time means
// checking the others, as the steps meet end to start.
void ThreeCardGameCard::Reveal(glm::vec3 position, glm::vec3 euler, std::function<void()> revealed) {
    _sequence.Kill();
    CastShadows(false);
    Transform& transform = GetTransform();
    Sequence reveal = Tweens::NewSequence();
    if (whiteMaskImage) {
        Image& mask = *whiteMaskImage;
        mask.GetObject().SetActive(true);
        // Filled and opaque again, because an earlier reveal leaves both at 0.
        mask.fill.amount = 1;
        mask.SetAlpha(1);
        // Starts at 1.23 seconds and ends at 1.53, so the white is gone before the effects begin
        // at 1.6.
        reveal.Insert(0.8f + 0.43f, Tweens::Fade(mask, 0, 0.3f).Ease(Ease::OutSine));
        reveal.Insert(0.8f + 0.43f, Tweens::FillAmount(mask, 0, 0.3f).Ease(Ease::InCubic));
    }
    // Ends exactly as the jump begins, so the two never pull at the card's position together; the
    // wobble likewise ends before the turn starts.
    reveal.Insert(0, Tweens::LocalMoveY(transform, 3, 0.8f).Ease(Ease::OutSine));
    reveal.Insert(0, Tweens::PunchRotation(transform, {5, 0, 0}, 0.8f, 2, 1).Ease(Ease::InOutSine));
    reveal.Insert(0.8f, Tweens::Jump(transform, position, 7, 1, 0.8f).Ease(Ease::InCubic));
    reveal.Insert(1.f, Tweens::Rotate(transform, euler, 0.5f).Ease(Ease::InCubic));
    // The callback is moved into the sequence and may be empty. It runs after the card's own
    // effects have been started.
    reveal.InsertCallback(1.6f, [this, revealed = std::move(revealed)] {
        ShowAnimations();
        if (revealed) revealed();
    });
    reveal.Insert(1.6f, Tweens::PunchScale(transform, glm::vec3(0.1f), 0.5f, 3, 1));
    reveal.LinkTo(GetObject());
    _sequence = reveal;
}

void ThreeCardGameCard::CastShadows(bool cast) {
    for (MeshRenderer* renderer : GetObject().GetAllInChildren<MeshRenderer>(true)) renderer->castsShadows = cast;
}

void ThreeCardGameCard::ShowAnimations() {
    if (ui) ui->ShowAnimation(!_isNew, false);
    if (glowVFX) {
        // Set both ways, so a decoy also switches off a glow left from before.
        glowVFX->GetObject().SetActive(_isNew);
        if (_isNew) glowVFX->Restart();
    }
    if (!_isNew) return;
    if (completedIdleVFX) completedIdleVFX->Restart();
    // Sparkles follow a quarter of a second behind, about 1.85 seconds into the reveal.
    CoroutineUtility::Delay(*this, 0.25f, [this] {
        if (sparklesVFX) sparklesVFX->Restart();
    });
}

void ThreeCardGameCard::Update() {
    // The face reads only while it looks up at the camera, not through the back of a card turned over.
    if (!view) return;
    CompletedCardUI* face = view->UI();
    if (!face) return;
    const float turn = glm::radians(GetTransform().LocalEulerAngles().z);
    // The cosine copes with angles that wrap, so 300 degrees counts as up just like -60. The small
    // margin hides the face shortly before it is edge-on: it shows at 85 degrees and is gone at
    // 90.
    const bool up = std::cos(turn) > 0.05f;
    // The object is touched only when the answer changes, not on every frame.
    if (face->GetObject().ActiveSelf() != up) face->GetObject().SetActive(up);
}

}  // namespace ThreeCardGame

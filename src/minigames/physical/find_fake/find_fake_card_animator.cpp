/*
 * Moves a copy in and out through a single tween sequence. Each new move kills the old sequence
 * first, so two never drive the card at once, and the exit ends by destroying the object. A fake
 * gets a longer exit with its tag, reward and particles.
 */
#include "minigames/physical/find_fake/find_fake_card_animator.h"

#include "engine/particles/particle_component.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas.h"
#include "minigames/framework/progression_manager.h"

namespace FindFake {

namespace {

constexpr glm::vec3 WorldUp{0, 1, 0}, WorldForward{0, 0, 1};

}  // namespace

void FindFakeCardAnimator::Awake() {
    if (!fakeTag) return;
    _tagGroup = fakeTag->GetInChildren<CanvasGroup>(true);
    if (_tagGroup) _tagGroup->alpha = 0;
    fakeTag->SetActive(false);
}

void FindFakeCardAnimator::RevealCardInPos(float delay, glm::vec3 revealPos) {
    _sequence.Kill();
    Transform& card = GetTransform();
    const glm::vec3 from = card.Position();
    // The midpoint lifted by 16: from (-8, 0, -14) to (0, 0, 5) the card passes (-4, 16, -4.5).
    const glm::vec3 over = (from + revealPos) * 0.5f + WorldUp * ArcHeight;
    _sequence = Tweens::NewSequence();
    _sequence.AppendInterval(delay);
    _sequence.AppendCallback([] { OnRevealFlight.Raise(); });
    _sequence.Append(Tweens::Path(card, {over, revealPos}, FlightTime, PathType::CatmullRom).Ease(Ease::InOutSine));
    // Turns the card upright during the flight; the deck stacks it rolled by 180 degrees.
    _sequence.Join(Tweens::Rotate(card, {0, 0, 0}, FlightTime).Ease(Ease::InOutSine));
    _sequence.LinkTo(*this);
}

void FindFakeCardAnimator::RemoveCard(bool isFake) {
    _sequence.Kill();
    const glm::vec3 at = GetTransform().Position();
    const glm::vec3 up = at + WorldUp * ArcHeight;
    const glm::vec3 away = at + WorldForward * AwayDistance;
    if (isFake) {
        RemoveFake(at, up, away);
    } else {
        _sequence = Tweens::NewSequence();
        _sequence.Append(
            Tweens::Path(GetTransform(), {up, away}, FlightTime, PathType::CatmullRom).Ease(Ease::InOutSine));
    }
    // Appended after either exit, so the object outlives its own animation.
    _sequence.AppendCallback([this] { Destroy(GetObject()); });
    _sequence.LinkTo(*this);
}

// With a tag and its group the steps take 0.5 s up, 0.5 s for the stamp, 0.2 s punch, 0.5 s rest
// and 1 s away: 2.7 s in all.
void FindFakeCardAnimator::RemoveFake(glm::vec3 at, glm::vec3 up, glm::vec3 away) {
    Transform& card = GetTransform();
    _sequence = Tweens::NewSequence();
    _sequence.Append(Tweens::Move(card, up, 0.5f));
    if (fakeTag) {
        Object& tag = *fakeTag;
        tag.SetActive(true);
        tag.transform.SetLocalScale(glm::vec3(3));
        if (CanvasGroup* group = _tagGroup.Get()) {
            group->alpha = 0;
            _sequence.Append(Tweens::Value(0, 1, 0.3f, [group](float alpha) { group->alpha = alpha; }).LinkTo(*group));
        }
        _sequence.Join(Tweens::Scale(tag.transform, 1.f, 0.5f).Ease(Ease::InExpo));
    }
    _sequence.Append(Tweens::PunchScale(card, glm::vec3(-0.2f), 0.2f, 2, 0.5f));
    _sequence.AppendInterval(0.5f);
    _sequence.Append(Tweens::Move(card, away, 1));
    // Reward and particles start at once, while the sequence is only being set up; `at` is where
    // the card lay before rising.
    ProgressionManager::GiveNextReward(at);
    if (particles) {
        particles->GetObject().SetActive(true);
        particles->Play();
    }
}

}  // namespace FindFake

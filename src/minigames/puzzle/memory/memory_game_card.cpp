/*
 * Turns, shakes and merges one memory card with tweens, and reports taps to the game state.
 * `_sequence` holds the current turn or shake and is killed before the next one starts, while
 * `_anim` holds the final merge. The lift and the visibility of the face are not tweened: `Update`
 * derives both from the current turn angle each frame.
 */
#include "minigames/puzzle/memory/memory_game_card.h"

#include <cmath>

#include "collection/views/completed_card.h"
#include "collection/views/completed_card_ui.h"
#include "engine/particles/particle_component.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "minigames/framework/progression_manager.h"
#include "minigames/puzzle/memory/memory_game_state.h"

namespace MemoryGame {

namespace {

constexpr glm::vec3 FaceUp{0, 0, 0}, FaceDown{0, 0, 180};

}  // namespace

void MemoryGameCard::Awake() {
    if (!view) view = GetObject().GetInChildren<CompletedCard>(true);
}

Object& MemoryGameCard::Graphic() const { return view ? view->GetObject() : Turn().GetObject(); }

Transform& MemoryGameCard::Turn() const { return turn ? turn->transform : GetTransform(); }

void MemoryGameCard::Setup(CardData& card) {
    cardData = &card;
    if (!view) return;
    view->Setup(card, 0);
    view->ShowUI(false, false);
}

Tween MemoryGameCard::Reveal() {
    // Set before the turn starts, so a second tap during the half second is ignored.
    _revealed = true;
    _sequence.Kill();
    _sequence = Tweens::LocalRotate(Turn(), FaceUp, 0.5f);
    return _sequence;
}

void MemoryGameCard::Hide(bool fast) {
    _sequence.Kill();
    // The card counts as revealed until it lies face down, so it cannot be tapped while turning
    // back.
    _sequence = Tweens::LocalRotate(Turn(), FaceDown, fast ? 0.35f : 0.5f).OnComplete([this] { _revealed = false; });
}

void MemoryGameCard::HideFast() {
    if (!_revealed) return;
    _sequence.Kill();
    Hide(true);
}

void MemoryGameCard::ShakeAndHide() {
    _sequence.Kill();
    _sequence = Tweens::ShakeRotation(Turn(), 0.3f, {0, 5, 0}, 10, true).OnComplete([this] { Hide(false); });
}

// Waits 0.2 s, punches for 0.3 s, then flies for 0.2 s: 0.7 s in all. The height comes from the
// card itself, 5 above where it is; only x and z of `mergePosition` are read. `_merging` stays
// set, as the card ends here.
void MemoryGameCard::MergeAnimation(glm::vec3 mergePosition) {
    _anim.Kill();
    _merging = true;
    Transform& graphic = Graphic().transform;
    const float up = graphic.Position().y + 5;
    Sequence merge = Tweens::NewSequence();
    merge.AppendInterval(0.2f)
        .Append(Tweens::PunchScale(graphic, glm::vec3(0.2f), 0.3f, 4, 1))
        .Join(Tweens::PunchPosition(graphic, {0, 0.4f, 0}, 0.3f, 2, 1))
        .Append(Tweens::MoveY(graphic, up, 0.2f).Ease(Ease::OutSine))
        .Join(Tweens::MoveX(graphic, mergePosition.x, 0.2f).Ease(Ease::InCubic))
        .Join(Tweens::MoveZ(graphic, mergePosition.z, 0.2f).Ease(Ease::InCubic))
        .OnComplete([this] { Merged(); });
    merge.LinkTo(GetObject());
    _anim = merge;
}

void MemoryGameCard::Merged() {
    // Read first, because the reward and the burst both need the place where the card vanished.
    // Each card of a pair gives one reward step.
    const glm::vec3 at = Graphic().transform.Position();
    ProgressionManager::GiveNextReward(at);
    Graphic().SetActive(false);
    if (ParticleEmitter* burst = particles.Get()) burst->PlayDetached(at);
    Destroy(GetObject());
}

void MemoryGameCard::OnClickUp() {
    if (_revealed || _merging) return;
    if (MemoryGameState* game = MemoryGameState::Instance()) game->OnClick(*this);
}

void MemoryGameCard::Kill() {
    _sequence.Kill();
    _anim.Kill();
}

void MemoryGameCard::Update() {
    // The card rises as it turns and lies flat face up or face down; its face reads only while it looks up.
    Transform& transform = Turn();
    const float turn = glm::radians(transform.LocalEulerAngles().z);
    glm::vec3 position = transform.LocalPosition();
    // Overwrites the local height each frame: 0 when flat at 0 or 180 degrees, the full 3.5 when
    // on edge at 90.
    position.y = std::abs(std::sin(turn)) * LiftHeight;
    transform.SetLocalPosition(position);
    if (view)
        if (CompletedCardUI* face = view->UI()) {
            // Turns false at about 87 degrees, just before the card stands on edge.
            const bool up = std::cos(turn) > 0.05f;
            if (face->GetObject().ActiveSelf() != up) face->GetObject().SetActive(up);
        }
}

}  // namespace MemoryGame

/*
 * Turns the puzzle's callbacks and the state's selection into motion. Flights and lifts move the
 * card's root, while the vanish works on the child view when there is one, so the two do not fight
 * over one transform. OnStackSet and OnStackChange record the slot first, and the lift and the
 * lowering read it from there. A new animation kills the one it replaces.
 */
#include "minigames/puzzle/sort/sort_game_card.h"

#include "collection/catalogue/card_data.h"
#include "collection/views/completed_card.h"
#include "core/services/timing/tween_waiting.h"
#include "engine/particles/particle_component.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "minigames/framework/progression_manager.h"
#include "minigames/puzzle/sort/sort_game_state.h"

namespace {

// Falls back to the world origin when no game state exists.
glm::vec3 Slot(int stackId, int position) {
    const SortGameState* game = SortGameState::Instance();
    return game ? game->GetCardPosition(stackId, position) : glm::vec3(0.f);
}

}  // namespace

void SortGameCard::Awake() {
    if (!view) view = GetObject().GetInChildren<CompletedCard>(true);
}

Object& SortGameCard::Graphic() const { return view ? view->GetObject() : GetObject(); }

void SortGameCard::Setup(CardData& card) {
    cardData = &card;
    if (view) {
        view->Setup(card, 0);
        view->ShowUI(false, false);
    }
    if (ParticleEmitter* burst = particles.Get()) {
        ParticleSettings settings = burst->System().Settings();
        const glm::vec4 colour = card.CardColor();
        // Sparks range from the card's colour mixed a fifth towards black to the same mixed a
        // fifth towards white: a channel of 0.5 gives 0.4 to 0.6.
        settings.startColour = {glm::mix(colour, glm::vec4(0, 0, 0, 1), 0.2f),
                                glm::mix(colour, glm::vec4(1, 1, 1, 1), 0.2f)};
        burst->SetSettings(settings, static_cast<std::uint64_t>(card.cardIndex) + 1);
    }
}

void SortGameCard::OnStackSet(int stackId, int position) {
    _stackId = stackId;
    _position = position;
    SortGameState* game = SortGameState::Instance();
    // The shared counter staggers the deal: with a spawnDelay of 0.05 the first card leaves at
    // once and the third after 0.1 s.
    const float delay = game ? game->spawnDelay * static_cast<float>(game->SpawnCounter) : 0;
    _fanAnim1.Kill();
    _fanAnim1 = Tweens::NewSequence();
    _fanAnim1.AppendInterval(delay).Append(Tweens::Move(GetTransform(), Slot(stackId, position), 0.5f));
    _fanAnim1.LinkTo(GetObject());
    if (game) ++game->SpawnCounter;
}

// Two sequences with the same wait and length run side by side, one across the table and one up
// and down, which makes the arc. With a moveCardsDelay of 0.05, a card at positionInTopGroup 2
// sets off 0.1 s late. The lift tween is killed too, since it would pull the card towards its old
// slot.
void SortGameCard::OnStackChange(int newStackId, int newPosition, int positionInTopGroup) {
    _stackId = newStackId;
    _position = newPosition;
    const SortGameState* game = SortGameState::Instance();
    if (!game) return;
    const glm::vec3 target = Slot(newStackId, newPosition);
    const float d = game->moveCardsDuration;
    const float wait = game->moveCardsDelay * static_cast<float>(positionInTopGroup);
    _fanAnim1.Kill();
    _fanAnim2.Kill();
    _singleTween.Kill();
    _fanAnim1 = Tweens::NewSequence();
    _fanAnim1.AppendInterval(wait)
        .Append(Tweens::MoveX(GetTransform(), target.x, d))
        .Join(Tweens::MoveZ(GetTransform(), target.z, d));
    _fanAnim1.LinkTo(GetObject());
    _fanAnim2 = Tweens::NewSequence();
    _fanAnim2.AppendInterval(wait)
        .Append(Tweens::MoveY(GetTransform(), target.y + game->moveCardsHeight, d / 2).Ease(Ease::OutSine))
        .Append(Tweens::MoveY(GetTransform(), target.y, d / 2).Ease(Ease::InSine));
    _fanAnim2.LinkTo(GetObject());
}

Routine SortGameCard::WaitSelected() {
    if (_fanAnim1.IsPlaying()) co_await TweenWaiting::WaitForCompletionFix(_fanAnim1);
    // The selection may have been undone during the wait, and then WaitDeselect places the card.
    // The slot is read only now, so a card moved meanwhile rises over its current place.
    if (!_selected) co_return;
    _singleTween.Kill();
    _singleTween = Tweens::Move(GetTransform(), Slot(_stackId, _position) + glm::vec3(0, LiftHeight, 0), 0.15f);
}

Routine SortGameCard::WaitDeselect() {
    if (_fanAnim1.IsPlaying()) co_await TweenWaiting::WaitForCompletionFix(_fanAnim1);
    if (_selected) co_return;
    _singleTween.Kill();
    _singleTween = Tweens::Move(GetTransform(), Slot(_stackId, _position), 0.15f);
}

void SortGameCard::Select() {
    _selected = true;
    StartRoutine(WaitSelected());
}

void SortGameCard::Deselect() {
    _selected = false;
    StartRoutine(WaitDeselect());
}

void SortGameCard::Destroy() {
    Transform& graphic = Graphic().transform;
    ProgressionManager::GiveNextReward(graphic.Position());
    _anim.Kill();
    _anim = Tweens::NewSequence();
    _anim.Append(Tweens::LocalMoveY(graphic, moveY1, animDuration1))
        .Join(Tweens::Scale(graphic, scale1, animDuration1))
        .Append(Tweens::LocalMoveY(graphic, moveY2, animDuration2))
        .Join(Tweens::Scale(graphic, scale2, animDuration2))
        .OnComplete([this] { Vanished(); });
    _anim.LinkTo(GetObject());
}

void SortGameCard::Vanished() {
    // Taken from the graphic rather than the root, so the sparkles start at the height the vanish
    // reached.
    const glm::vec3 at = Graphic().transform.Position();
    Graphic().SetActive(false);
    OnDestroyed.Raise();
    ::Destroy(GetObject());
    if (ParticleEmitter* burst = particles.Get()) burst->PlayDetached(at);
}

void SortGameCard::Kill() {
    // Routines are stopped as well as tweens: one still waiting on a flight could otherwise start
    // a new tween after the kills.
    StopAllRoutines();
    _anim.Kill();
    _fanAnim1.Kill();
    _fanAnim2.Kill();
    _singleTween.Kill();
}

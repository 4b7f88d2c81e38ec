/*
 * Carries a card between the loose pile and the game's two spots and keeps the books on who lies
 * where. A spot is recorded twice, in the game's `CardsOnTarget` and in the card's `_targetIndex`,
 * and `AddCardToTarget` and `RemoveFromTarget` change both together. Tweens move the card while
 * its body is kinematic, and their completion callbacks set the state it ends in. Reaching a spot
 * is what asks the game to check for a match.
 */
#include "minigames/physical/match_cards/match_cards_logic.h"

#include "collection/catalogue/card_data.h"
#include "collection/views/completed_card.h"
#include "core/services/random/random.h"
#include "engine/particles/particle_component.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "minigames/framework/progression_manager.h"
#include "minigames/physical/common/physical_card_motion.h"
#include "minigames/physical/match_cards/match_cards_game_state.h"
#include "minigames/physical/match_cards/match_cards_physic.h"

namespace MatchCardsGame {

void MatchCardsLogic::Awake() { _physic = GetObject().Get<MatchCardsPhysic>(); }

bool MatchCardsLogic::IsFacingFront() const { return PhysicalCardMotion::IsFacingFront(GetTransform()); }

void MatchCardsLogic::Setup(::CardData& card) {
    cardData = &card;
    SetGraphic();
    if (!particles) return;
    // The burst takes the card's colour, a shade darker or lighter.
    const glm::vec4 colour = card.CardColor();
    // An even chance either way: a channel of 0.5 becomes 0.4 when darkened and 0.6 when
    // lightened.
    const glm::vec4 tone = Random::Value() < 0.5f ? glm::mix(colour, glm::vec4(0, 0, 0, 1), 0.2f)
                                                  : glm::mix(colour, glm::vec4(1, 1, 1, 1), 0.2f);
    ParticleSettings settings = particles->System().Settings();
    settings.startColour = ColourRange::Constant(tone);
    particles->SetSettings(settings, 41);
}

void MatchCardsLogic::SetGraphic() {
    if (!cardData) return;
    for (CompletedCard* face : {front.Get(), back.Get()})
        if (face) {
            face->Setup(*cardData, 0);
            face->ShowUI(false, false);
        }
}

// The side of the game's centre the card is on picks the spot, 0 for left and 1 for right. If its
// twin already holds that spot, the card takes the other one: dropped on the left beside a twin on
// spot 0, it goes to spot 1 and sends back whatever else lies there.
void MatchCardsLogic::AddCardToTarget() {
    MatchCardsGameState& game = *MatchCardsGameState::Instance();
    _physic->SetKinematic(true);
    int spot = GetTransform().Position().x < game.GetTransform().Position().x ? 0 : 1;
    MatchCardsLogic* there = game.CardsOnTarget[spot].Get();
    if (there && there != this && there->cardData == cardData) spot = 1 - spot;
    if (MatchCardsLogic* occupant = game.CardsOnTarget[spot].Get(); occupant && occupant != this) {
        // The occupant may still be flying in, so its move has to stop before it is sent the other
        // way.
        occupant->_moveToTargetAnim.Kill();
        occupant->RemoveFromTarget();
        occupant->ReturnToBoard(true);
    }
    // Presses are ignored in this state, so the card cannot be grabbed in flight.
    state = CardState::Tweening;
    _targetIndex = spot;
    // Claimed before the move starts, so a card dropped meanwhile finds the spot taken.
    game.CardsOnTarget[spot] = *this;
    Transform& card = GetTransform();
    _moveToTargetAnim.Kill();
    // The "speed" fields are passed as tween durations: a larger value makes a slower move.
    Tweens::Rotate(card, IsFacingFront() ? topRotation : bottomRotation, goToTargetSpeed);
    _moveToTargetAnim = Tweens::Move(card, game.TargetPosition(spot), goToTargetSpeed).OnComplete([this] {
        CardOnTarget.Raise();
        // Set before the check, so this card already counts as resting when the game looks at the
        // spots.
        state = CardState::Target;
        if (MatchCardsGameState* current = MatchCardsGameState::Instance()) current->CheckMatch();
    });
}

void MatchCardsLogic::RemoveFromTarget() {
    if (_targetIndex == -1) return;
    if (MatchCardsGameState* game = MatchCardsGameState::Instance()) {
        Ref<MatchCardsLogic>& entry = game->CardsOnTarget[_targetIndex];
        // The entry is cleared only while it still names this card, so a newer occupant keeps its
        // place.
        if (entry.Get() == this) entry = nullptr;
    }
    _targetIndex = -1;
}

void MatchCardsLogic::ReturnToBoard(bool thrown) {
    if (!thrown) {
        ResetOnboard();
        return;
    }
    state = CardState::Tweening;
    _physic->SetKinematic(true);
    const glm::vec3 to = MatchCardsGameState::Instance()->ReturnTweenPos();
    Transform& card = GetTransform();
    _returnAnim.Kill();
    _returnAnim =
        Tweens::Move(card, {card.Position().x, to.y, to.z}, returnToBoardSpeed).Ease(Ease::InQuad).OnComplete([this] {
            // The body must be free again before the toss, as a kinematic one does not respond to
            // forces.
            ResetOnboard();
            _physic->AddRandomForceForward();
        });
}

void MatchCardsLogic::ResetOnboard() {
    state = CardState::Board;
    _physic->SetKinematic(false);
}

Tween MatchCardsLogic::Shake() {
    _shakeAnim.Kill();
    // Square on its spot first, the way up it lies, so the shake reads as a shake.
    GetTransform().SetEulerAngles(IsFacingFront() ? topRotation : bottomRotation);
    _shakeAnim = Tweens::ShakeRotation(GetTransform(), shakeTime, glm::vec3(0, 1, 0) * shakeAmplitude, vibrato, true);
    return _shakeAnim;
}

void MatchCardsLogic::Destroy() {
    const glm::vec3 at = GetTransform().Position();
    ProgressionManager::GiveNextReward(at);
    if (ParticleEmitter* burst = particles.Get()) burst->PlayDetached(at + glm::vec3(0, 5, 0), GetObject().Parent());
    ::Destroy(GetObject());
}

void MatchCardsLogic::KillTweens() {
    // The completion callbacks hold a bare `this`, so none may outlive the card.
    _shakeAnim.Kill();
    _moveToTargetAnim.Kill();
    _returnAnim.Kill();
}

}  // namespace MatchCardsGame

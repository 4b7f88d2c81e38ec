/*
 * Runs the twelve steps of the tutorial battle as coroutines that light up cards, show a message
 * and wait for the player's tap. A step is over when its Execute ends, and several leave something
 * behind for the next one: a lit card, an open message box, a prompt switched on or off. They
 * therefore fit together only in their numbered order. Three small bases hold the courses that
 * steps share: tapping a card, explaining a strike and commenting on the opponent's turn. Cards
 * are looked up by slot in the current battle state at the moment a step needs them.
 */
#include "battle/tutorial/tutorial_steps.h"

#include <stdexcept>

#include "battle/board/tournament_battle_actor.h"
#include "battle/board/tournament_battle_card.h"
#include "battle/board/tournament_battle_ground.h"
#include "battle/state/tournament_battle_state.h"
#include "battle/tutorial/tournament_battle_tutorial.h"
#include "battle/tutorial/tournament_battle_tutorial_ui.h"
#include "battle/tutorial/tutorial_phase.h"
#include "collection/save/collection_rules.h"
#include "core/saves/sections/tournament_save.h"
#include "engine/input/input.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace TournamentBattle {

namespace {

// Turns a slot into a card or throws, so the steps use the result without a null check. A step may
// name only a slot that is filled at that moment.
TournamentBattleCard& CardOf(TournamentBattleActor& side, int slot) {
    TournamentBattleCard* card = side.Ground->CardAt(slot);
    if (!card) throw std::logic_error("The tutorial's decks leave a scripted slot empty");
    return *card;
}

// Half-open test: of the rectangle 100, 50, 300, 250 the point 100, 50 is inside and 300, 250 is
// not. A rectangle of zero size holds no point.
bool Inside(glm::vec4 rect, glm::vec2 point) {
    return point.x >= rect.x && point.y >= rect.y && point.x < rect.z && point.y < rect.w;
}

}  // namespace

// Projects two opposite corners of the card, which spans 6.35 units along x and 8.8 along z around
// its centre. Which corner lands left or low depends on how the camera is turned, so the values
// are sorted: corners at 400, 300 and 300, 100 give 300, 100, 400, 300. Without a main camera the
// result is a zero rectangle.
glm::vec4 TutorialStep::GetCardUIRect(glm::vec3 position) {
    const Camera* camera = Camera::Main();
    if (!camera) return glm::vec4(0);
    const glm::vec3 a = camera->WorldToScreenPoint(position + glm::vec3(-3.175f, 0, -4.4f));
    const glm::vec3 b = camera->WorldToScreenPoint(position + glm::vec3(3.175f, 0, 4.4f));
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// Polls once a frame and counts no seconds, which is what lets Explain and Note wait here while
// they hold the time scale at 0.
Routine TutorialStep::WaitForClick() {
    while (!Input::PointerWentUp()) co_await Wait::NextFrame();
    co_await Wait::NextFrame();
}

Routine TutorialStep::WaitForClickOnCard(const TournamentBattleCard& card) {
    // Measured once, before the wait: the card and the camera have to stay still until the tap, or
    // the tested area no longer matches the screen. A release elsewhere is ignored and the wait
    // goes on.
    const glm::vec4 rect = GetCardUIRect(card.GetTransform().Position());
    while (!Input::PointerWentUp() || !Inside(rect, Input::PointerPosition())) co_await Wait::NextFrame();
    co_await Wait::NextFrame();
}

TournamentBattleCard& TutorialStep::PlayerCard(int slot) {
    return CardOf(*TournamentBattleState::Instance()->Player, slot);
}

TournamentBattleCard& TutorialStep::OpponentCard(int slot) {
    return CardOf(*TournamentBattleState::Instance()->Opponent, slot);
}

glm::vec3 TutorialStep::Midpoint(const TournamentBattleCard& a, const TournamentBattleCard& b) {
    return (a.GetTransform().Position() + b.GetTransform().Position()) / 2.f;
}

void TutorialStep::Message(const TournamentBattleCard& at, bool arrow) const {
    Message(at.GetTransform().Position(), arrow);
}

// The text and its offset are the step's own data, so steps that run the same code, such as Phase7
// and Phase8, can still say different things.
void TutorialStep::Message(glm::vec3 at, bool arrow) const { UI().SetMessage(message, at, messageBoxOffset, arrow); }

// Changes both the object's layer and the card's own flag; Unhighlight undoes both. The pair may
// be split over two steps, as with Phase1 and Phase2.
void TutorialStep::Highlight(TournamentBattleCard& card) {
    Ctx().SetLayerRecursively(card.GetObject());
    card.SetHighlighted(true);
}

void TutorialStep::Unhighlight(TournamentBattleCard& card) {
    Ctx().ResetLayerRecursively(card.GetObject());
    card.SetHighlighted(false);
}

// The hand is placed in screen space, so the card's world position is projected and its depth
// dropped. Without a main camera no hand is started.
void TutorialStep::HandOn(const TournamentBattleCard& card) {
    if (const Camera* camera = Camera::Main())
        Ctx().StartTapAnimation(glm::vec2(camera->WorldToScreenPoint(card.GetTransform().Position())));
}

void TutorialStep::HandOff() { Ctx().StopTapAnimation(); }

// Acts on the time scale of the whole game. Unfreezing sets it to 1, not back to an earlier value.
void TutorialStep::SetTimeFrozen(bool frozen) { Time::SetTimeScale(frozen ? 0.f : 1.f); }

namespace {

void SetStage(TournamentSave::BattleTutorial stage) {
    // With no tournament section at hand the stage is simply not recorded.
    if (TournamentSave* section = CollectionRules::CurrentSections().tournaments) section->SetTutorialState(stage);
}

/// The player's middle card: what a card is.
class Phase1 final : public TutorialStep {
public:
    // Leaves the card lit and the message box open, since Phase2 goes on with both and only swaps
    // the text.
    Routine Execute() override {
        Highlight(PlayerCard(1));
        UI().Show();
        UI().SetTapToContinueVisible(true);
        Message(PlayerCard(1), true);
        co_await WaitForClick();
    }
};

/// Its power.
class Phase2 final : public TutorialStep {
public:
    Routine Execute() override {
        Message(PlayerCard(1), true);
        co_await WaitForClick();
        // Ends the highlight that Phase1 began.
        Unhighlight(PlayerCard(1));
    }
};

/// The opponent's row.
class Phase3 final : public TutorialStep {
public:
    Routine Execute() override {
        auto& ground = *TournamentBattleState::Instance()->Opponent->Ground;
        // Empty slots are skipped here, but the message below needs the middle slot filled.
        for (TournamentBattleCard& card : ground.NotNullCards()) Highlight(card);
        Message(OpponentCard(1), true);
        co_await WaitForClick();
        for (TournamentBattleCard& card : ground.NotNullCards()) Unhighlight(card);
        UI().Hide();
    }
};

/// Tap an attacker, or a target: the hand shows which, and only a tap on it goes on.
class TapCardStep : public TutorialStep {
protected:
    // Returns with the card still lit: TapTarget takes the light off the attacker and the target
    // together.
    Routine TapOn(TournamentBattleCard& card, bool show) {
        Highlight(card);
        Message(card, true);
        if (show) {
            // A tap anywhere does not go on here, so the prompt that says so is switched off
            // before the box appears.
            UI().SetTapToContinueVisible(false);
            UI().Show();
        }
        HandOn(card);
        co_await WaitForClickOnCard(card);
        HandOff();
    }

    /// The target of the attacker lifted in the step before; once it is tapped both go back under the veil.
    Routine TapTarget(TournamentBattleCard& attacker, TournamentBattleCard& target) {
        // The box is still open, and its prompt still off, from the step that picked the attacker,
        // so neither is set again.
        co_await TapOn(target, false);
        Unhighlight(attacker);
        Unhighlight(target);
        UI().Hide();
    }
};

class Phase4 final : public TapCardStep {
public:
    Routine Execute() override { co_await TapOn(PlayerCard(1), true); }
};

class Phase5 final : public TapCardStep {
public:
    Routine Execute() override { co_await TapTarget(PlayerCard(1), OpponentCard(1)); }
};

/// The outcome of a strike, explained with the game stopped.
class OutcomeStep : public TutorialStep {
protected:
    Routine Explain(TournamentBattleCard& a, TournamentBattleCard& b) {
        Highlight(a);
        Highlight(b);
        Message(Midpoint(a, b), false);
        UI().SetTapToContinueVisible(true);
        UI().Show();
        // Time stops only for the reading and starts again as the last act below, once the cards
        // and the box are back to normal.
        SetTimeFrozen(true);
        co_await WaitForClick();
        Unhighlight(a);
        Unhighlight(b);
        UI().Hide();
        SetTimeFrozen(false);
    }
};

class Phase6 final : public OutcomeStep {
public:
    Routine Execute() override { co_await Explain(PlayerCard(1), OpponentCard(1)); }
};

/// The opponent's turn, before and after its strike: after it, the game stops while the message is read.
class OpponentTurnStep : public TutorialStep {
protected:
    // Leaves the tap prompt as the step before set it; Phase6 has switched it on by the time
    // Phase7 runs.
    Routine Note(bool freezeTime) {
        Message(Midpoint(PlayerCard(0), OpponentCard(2)), false);
        UI().Show();
        if (freezeTime) SetTimeFrozen(true);
        co_await WaitForClick();
        UI().Hide();
        if (freezeTime) SetTimeFrozen(false);
    }
};

class Phase7 final : public OpponentTurnStep {
public:
    Routine Execute() override { co_await Note(false); }
};

class Phase8 final : public OpponentTurnStep {
public:
    Routine Execute() override { co_await Note(true); }
};

class Phase9 final : public TapCardStep {
public:
    Routine Execute() override { co_await TapOn(PlayerCard(2), true); }
};

class Phase10 final : public TapCardStep {
public:
    Routine Execute() override { co_await TapTarget(PlayerCard(2), OpponentCard(1)); }
};

/// The ranged card's throw, explained once its target is down.
class Phase11 final : public OutcomeStep {
public:
    Routine Execute() override {
        // Held as a Ref because the card can be destroyed during the waits below; a plain
        // reference would then dangle.
        Ref<TournamentBattleCard> target = OpponentCard(1);
        // Goes on at the first of three events: the card is gone, its power is down to 0, or the
        // attack has ended. The last one keeps the tutorial from hanging if the target survives.
        co_await Wait::Until(
            [target] { return !target || target->Power() <= 0 || !Phases::TutorialPhase::RangedAttackRunning(); });
        co_await Wait::Seconds(0.3f);
        // Checked again, as the card may have gone during the pause; there is then nothing left to
        // point at and the step ends without a message.
        if (!target) co_return;
        co_await Explain(PlayerCard(2), *target);
    }
};

class Phase12 final : public TutorialStep {
public:
    Routine Execute() override {
        Message(Midpoint(PlayerCard(0), OpponentCard(2)), false);
        UI().Show();
        co_await WaitForClick();
        UI().Hide();
        // Written only after the last tap, so a tutorial left before it does not reach this stage
        // through this step.
        SetStage(TournamentSave::BattleTutorial::Abilities);
    }
};

}  // namespace

// The step classes are local to this source, so this registration is the one way for other code to
// reach them, by name.
void RegisterTutorialSteps() {
    Types::Register<Phase1>("Phase1");
    Types::Register<Phase2>("Phase2");
    Types::Register<Phase3>("Phase3");
    Types::Register<Phase4>("Phase4");
    Types::Register<Phase5>("Phase5");
    Types::Register<Phase6>("Phase6");
    Types::Register<Phase7>("Phase7");
    Types::Register<Phase8>("Phase8");
    Types::Register<Phase9>("Phase9");
    Types::Register<Phase10>("Phase10");
    Types::Register<Phase11>("Phase11");
    Types::Register<Phase12>("Phase12");
}

}  // namespace TournamentBattle

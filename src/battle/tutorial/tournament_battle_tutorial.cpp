/*
 * Keeps the tutorial's progress and offers its helpers: which script applies, running one step,
 * the abilities hint, the highlight layer and the tapping hand. Awake picks the script from the
 * saved stage and subscribes to the battle's OnInit and OnDispose; the first resets the step
 * counter, the second undoes what a step may have left behind. Steps are run through the static
 * ExecutePhase. The layer and tap helpers come in pairs, so a layer set or a tap started has to be
 * undone by its counterpart.
 */
#include "battle/tutorial/tournament_battle_tutorial.h"

#include <algorithm>

#include "battle/board/tournament_battle_actor.h"
#include "battle/board/tournament_battle_card.h"
#include "battle/board/tournament_battle_ground.h"
#include "battle/state/tournament_battle_settings.h"
#include "battle/state/tournament_battle_state.h"
#include "battle/tutorial/tournament_battle_tutorial_data.h"
#include "battle/tutorial/tournament_battle_tutorial_ui.h"
#include "collection/save/collection_rules.h"
#include "core/l10n/l10n.h"
#include "core/saves/sections/tournament_save.h"
#include "engine/input/input.h"
#include "engine/physics/physics_system.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "platform/log.h"
#include "ui/tutorial/virtual_hand.h"

namespace TournamentBattle {

namespace {

TournamentSave* Section() { return CollectionRules::CurrentSections().tournaments; }

TournamentSave::BattleTutorial Stage() {
    const TournamentSave* section = Section();
    // With no tournament section the stage counts as Completed, so neither tutorial starts.
    return section ? section->TutorialState() : TournamentSave::BattleTutorial::Completed;
}

// Compares length, order and card identity by pointer; one upgraded card or one with a perk is
// enough to make the decks differ.
bool SameCards(const std::vector<DeckCardData>& deck, const std::vector<CardData*>& cards) {
    return std::ranges::equal(deck, cards, [](const DeckCardData& entry, const CardData* card) {
        return entry.cardData == card && entry.upgradesAmount <= 0 && !entry.perk;
    });
}

}  // namespace

TournamentBattleTutorial::~TournamentBattleTutorial() {
    if (_instance == this) _instance = nullptr;
}

bool TournamentBattleTutorial::DoBasicsTutorial() { return Stage() == TournamentSave::BattleTutorial::Basics; }

bool TournamentBattleTutorial::DoAbilitiesTutorial() { return Stage() == TournamentSave::BattleTutorial::Abilities; }

bool TournamentBattleTutorial::ScriptApplies(const TournamentBattleState& battle) {
    const TournamentBattleTutorialData* tutorial = _currentTutorial;
    return tutorial && SameCards(battle.PlayerDeck(), tutorial->playerDeck) &&
           SameCards(battle.OpponentDeck(), tutorial->opponentDeck);
}

void TournamentBattleTutorial::Awake() {
    _tutorialBasics = TournamentBattleState::Settings().TournamentBattleTutorialData;
    _instance = this;
    _currentTutorial = DoBasicsTutorial() ? _tutorialBasics : nullptr;
    if (TournamentBattleState* battle = TournamentBattleState::Instance()) {
        battle->OnInit.Add(this, &TournamentBattleTutorial::OnBattleInit);
        battle->OnDispose.Add(this, &TournamentBattleTutorial::OnBattleDispose);
    }
}

void TournamentBattleTutorial::OnDestroy() {
    if (TournamentBattleState* battle = TournamentBattleState::Instance()) {
        battle->OnInit.Remove(this, &TournamentBattleTutorial::OnBattleInit);
        battle->OnDispose.Remove(this, &TournamentBattleTutorial::OnBattleDispose);
    }
}

// Leaving the battle ends a step wherever it was: its stopped clock, its overlay and its hand go with it.
void TournamentBattleTutorial::OnBattleDispose() {
    Time::SetTimeScale(1);
    StopTapAnimation();
    if (UI) UI->GetObject().SetActive(false);
}

void TournamentBattleTutorial::OnBattleInit() { _currentPhaseIndex = 0; }

bool TournamentBattleTutorial::TutorialCompleted() const {
    const int steps = _tutorialBasics ? static_cast<int>(_tutorialBasics->phases.size()) : 0;
    return _currentPhaseIndex > steps;
}

Routine TournamentBattleTutorial::ExecutePhase(int index) {
    TournamentBattleTutorialData* tutorial = _currentTutorial;
    // A missing step is logged and skipped: the routine ends at once and the awaiting script goes
    // on with its next one.
    if (!tutorial || index < 0 || index >= static_cast<int>(tutorial->phases.size()) || !tutorial->phases[index]) {
        Log::Error("Phase {} not found!", index);
        co_return;
    }
    // The counter holds the step's number from 1, so index 3 is stored as 4; 0 means that no step
    // has run since the battle began.
    if (_instance) _instance->_currentPhaseIndex = index + 1;
    co_await tutorial->phases[static_cast<size_t>(index)]->Execute();
}

Routine TournamentBattleTutorial::AbilitiesTutorial(TournamentBattleState& ctx) {
    if (!DoAbilitiesTutorial() || !UI) co_return;
    const TournamentBattleCard* player = ctx.Player->Ground->CardAt(1);
    const TournamentBattleCard* opponent = ctx.Opponent->Ground->CardAt(1);
    // The hint is placed midway between the two cards in slot 1, for example x 2 and x 6 give x 4;
    // if either slot is empty it falls back to the battle's own position.
    const glm::vec3 at = player && opponent
                             ? (player->GetTransform().Position() + opponent->GetTransform().Position()) / 2.f
                             : ctx.GetTransform().Position();
    UI->Show();
    UI->SetTapToContinueVisible(true);
    UI->SetMessage(L10n::S().tournamentBattleAbilitiesTutorial, at, {0, -1}, false);
    // The release that shows it counts, as any other: the hint waits for one from this frame on.
    while (!Input::PointerWentUp()) co_await Wait::NextFrame();
    UI->Hide();
    // Saved only after the press, so a hint cut off before it stays due for a later battle.
    if (TournamentSave* section = Section()) section->SetTutorialState(TournamentSave::BattleTutorial::Completed);
}

void TournamentBattleTutorial::SetLayerRecursively(Object& object) {
    // try_emplace keeps the first layer recorded, so highlighting an object twice does not store
    // the highlight layer as its old one.
    _oldLayers.try_emplace(&object, object.layer);
    object.layer = Physics::Layers().Add(HighlightLayer);
    for (const auto& child : object.Children()) SetLayerRecursively(*child);
}

void TournamentBattleTutorial::ResetLayerRecursively(Object& object) {
    if (const auto found = _oldLayers.find(&object); found != _oldLayers.end()) {
        object.layer = found->second;
        _oldLayers.erase(found);
    }
    for (const auto& child : object.Children()) ResetLayerRecursively(*child);
}

// Repeats for as long as a hand exists, looking it up again before each tap; otherwise
// StopTapAnimation ends it.
Routine TournamentBattleTutorial::TapAnimation() {
    while (VirtualHand* hand = VirtualHand::Instance()) co_await hand->Tap();
}

void TournamentBattleTutorial::StartTapAnimation(glm::vec2 screen) {
    // A tap still running is stopped first, so that two loops do not drive the same hand.
    StopTapAnimation();
    VirtualHand* hand = VirtualHand::Instance();
    if (!hand) return;
    hand->Teleport(screen);
    hand->Show();
    _tapAnimation = StartRoutine(TapAnimation());
}

void TournamentBattleTutorial::StopTapAnimation() {
    if (_tapAnimation.IsRunning()) StopRoutine(_tapAnimation);
    _tapAnimation = {};
    // Hiding does not depend on a running tap, so a call with none, as OnBattleDispose may make,
    // still puts the hand away.
    if (VirtualHand* hand = VirtualHand::Instance()) hand->Hide();
}

}  // namespace TournamentBattle

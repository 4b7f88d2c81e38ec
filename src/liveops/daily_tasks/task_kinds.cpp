/*
 * Implements how each kind of daily task listens to the game, describes itself and reacts to its
 * play button. `Run` subscribes a task to static game events, the handlers filter or accumulate
 * what happened, and `Step` passes the result to the tasks manager, which keeps the progress. The
 * tasks themselves hold only scratch counts for the pack or battle in hand. `Destroy` must remove
 * the same handlers that `Run` added, or a task would go on counting after its plan ended.
 */
#include <algorithm>

#include "battle/battle_match_result.h"
#include "battle/board/tournament_battle_actor.h"
#include "battle/board/tournament_battle_card.h"
#include "battle/board/tournament_battle_deck.h"
#include "battle/board/tournament_battle_ground.h"
#include "battle/state/tournament_battle_state.h"
#include "collection/views/unpacked_card.h"
#include "core/design/game_design.h"
#include "core/design/game_settings.h"
#include "core/l10n/l10n.h"
#include "core/l10n/localized_label.h"
#include "core/saves/save_load_manager.h"
#include "core/states/game_state.h"
#include "core/states/game_state_manager.h"
#include "liveops/daily_tasks/task.h"
#include "liveops/daily_tasks/tasks_manager.h"
#include "liveops/daily_tasks/ui/tasks_ui.h"
#include "minigames/framework/progression_manager.h"
#include "modes/trophy_road/league_order.h"
#include "modes/trophy_road/trophy_road_manager.h"
#include "packs/unpack/unpack_reveal_game.h"
#include "platform/log.h"
#include "ui/tab_bar/tab_bar.h"

namespace GameTasks {

namespace {

using TournamentBattle::BattleMatchResult;

// Without an amount the save's own default step applies; with one, that many are reported at once.
void Step(Task& task, std::optional<int> amount = std::nullopt) { TasksManager::UpdateTaskProgression(task, amount); }

void Describe(LocalizedLabel& label, const LocalizedString& text, int amount) {
    label.SetText(text, {L10n::Int(amount)});
}

// Relies on the tutorial states being declared in order: `Basics` and every later state pass.
bool BattleTutorialStarted() {
    return SaveLoadManager::Instance().tournamentsSave.TutorialState() >= TournamentSave::BattleTutorial::Basics;
}

}  // namespace

// The overrides call this first, so the panel is closed before they lead elsewhere. Nothing
// happens when no panel exists.
void Task::OnPlayButtonClicked() {
    if (UI::TasksUI* tasks = UI::TasksUI::Instance()) tasks->Close();
}

// The title is looked up by the mini-game's type name. A game without settings leaves the title
// empty, but the amount is still shown.
void MinigameTask::SetDescriptionTxt(LocalizedLabel& label) const {
    const GameSettings* settings = GameDesign::GetSettings(minigame.fullName);
    const LocalizedString title = settings ? LocalizedString("MiniGames", settings->title) : LocalizedString();
    label.SetText(descriptionStr, {L10n::Int(amountToComplete), LocalizedVariable(title)});
}

// The icon is borrowed from the mini-game's settings, so this kind needs none authored; unknown
// games give an empty reference.
AssetReference MinigameTask::Icon() const {
    const GameSettings* settings = GameDesign::GetSettings(minigame.fullName);
    return settings ? AssetReference(settings->challengeLevelImage) : AssetReference();
}

void MinigameTask::Run() {
    Log::Info("*TASK {}: Awake", AssetName());
    ProgressionManager::OnGameCompleted.Add(this, &MinigameTask::OnGameCompleted);
}

void MinigameTask::Destroy() {
    Log::Info("*TASK {}: Destroy", AssetName());
    ProgressionManager::OnGameCompleted.Remove(this, &MinigameTask::OnGameCompleted);
}

// The event does not say which game finished, so the current state is compared with the task's
// game by type name. This works only while the finished game is still the current state.
void MinigameTask::OnGameCompleted() {
    const GameState* state = GameStateManager::State();
    if (!state || state->TypeName() != minigame.fullName) return;
    Log::Info("*TASK {}: Updated", AssetName());
    Step(*this);
}

// Goes through the manager, not straight to the state change, so that the game is remembered as
// started from a task.
void MinigameTask::OnPlayButtonClicked() {
    Task::OnPlayButtonClicked();
    if (TasksManager* manager = TasksManager::Instance()) manager->StartMiniGame(minigame.fullName);
}

PackCardsTask::~PackCardsTask() = default;

void PackCardsTask::SetDescriptionTxt(LocalizedLabel& label) const {
    Describe(label, descriptionStr, amountToComplete);
}

void PackCardsTask::Run() {
    Log::Info("*TASK {}: Awake", AssetName());
    // The task object outlives a single run, so a count left from a pack interrupted by `Destroy`
    // must not leak into the next run.
    _counter = 0;
    UnpackRevealGame::OnCardRevealed.Add(this, &PackCardsTask::OnCardRevealed);
    UnpackRevealGame::OnCompleted.Add(this, &PackCardsTask::OnPackCompleted);
}

void PackCardsTask::Destroy() {
    Log::Info("*TASK {}: Destroy", AssetName());
    UnpackRevealGame::OnCardRevealed.Remove(this, &PackCardsTask::OnCardRevealed);
    UnpackRevealGame::OnCompleted.Remove(this, &PackCardsTask::OnPackCompleted);
}

void PackCardsTask::OnCardRevealed(UnpackedCard& card) {
    if (Counts(card)) ++_counter;
}

// Reports the whole pack in one step: five cards revealed with two that count give a single step
// of 2. The reset afterwards keeps those two out of the next pack's count.
void PackCardsTask::OnPackCompleted() {
    if (_counter > 0) Step(*this, _counter);
    _counter = 0;
}

// This test and the next are exact opposites, so every revealed card counts for one of the two
// kinds and never for both.
bool NewCardTask::Counts(const UnpackedCard& card) const { return !card.isDuplicate; }

bool SellXCardsTask::Counts(const UnpackedCard& card) const { return card.isDuplicate; }

void XPacksTask::SetDescriptionTxt(LocalizedLabel& label) const { Describe(label, descriptionStr, amountToComplete); }

void XPacksTask::Run() {
    Log::Info("*TASK {}: Awake", AssetName());
    UnpackRevealGame::OnCompleted.Add(this, &XPacksTask::OnPackCompleted);
}

void XPacksTask::Destroy() {
    Log::Info("*TASK {}: Destroy", AssetName());
    UnpackRevealGame::OnCompleted.Remove(this, &XPacksTask::OnPackCompleted);
}

// One step for each completed reveal, however many cards the pack held.
void XPacksTask::OnPackCompleted() { Step(*this); }

void TrophyMatchTask::SetDescriptionTxt(LocalizedLabel& label) const {
    Describe(label, localizedString, amountToComplete);
}

void TrophyMatchTask::Run() {
    TrophyRoad::TrophyRoadManager::OnMatchCompleted.Add(this, &TrophyMatchTask::OnMatchCompleted);
}

void TrophyMatchTask::Destroy() {
    TrophyRoad::TrophyRoadManager::OnMatchCompleted.Remove(this, &TrophyMatchTask::OnMatchCompleted);
}

// A draw counts no more than a loss does.
void TrophyMatchTask::OnMatchCompleted(BattleMatchResult result) {
    if (result == BattleMatchResult::Win) Step(*this);
}

// The button opens once the first league in order is unlocked. The empty check must come first,
// because `front` on an empty list is undefined.
bool TrophyMatchTask::PlayButtonEnabledCondition() const {
    const auto leagues = TrophyRoad::LeaguesInOrder();
    return !leagues.empty() && SaveLoadManager::Instance().trophyRoadSave.HasUnlocked(*leagues.front());
}

void TrophyMatchTask::OnPlayButtonClicked() {
    Task::OnPlayButtonClicked();
    // The tab bar may be absent, and then the click only closes the panel.
    if (TabBarTool::TabBar::Exists()) TabBarTool::TabBar::Instance().SelectTab(TabBarTool::Tab::BattleSelector);
}

void DestroyXBattleCards::SetDescriptionTxt(LocalizedLabel& label) const {
    Describe(label, descriptionLStr, amountToComplete);
}

void DestroyXBattleCards::Run() {
    TournamentBattle::TournamentBattleCard::OnDie.Add(this, &DestroyXBattleCards::OnDie);
}

void DestroyXBattleCards::Destroy() {
    TournamentBattle::TournamentBattleCard::OnDie.Remove(this, &DestroyXBattleCards::OnDie);
}

// The event fires for either side's cards, so the owner is compared with the battle's player: the
// player's own losses are not counted.
void DestroyXBattleCards::OnDie(TournamentBattle::TournamentBattleCard& card) {
    const TournamentBattle::TournamentBattleState* battle = TournamentBattle::TournamentBattleState::Instance();
    const TournamentBattle::TournamentBattleActor* player = battle ? battle->Player.Get() : nullptr;
    if (card.Owner() != player) Step(*this);
}

bool DestroyXBattleCards::PlayButtonEnabledCondition() const { return BattleTutorialStarted(); }

void SurviveWithXBattleCards::SetDescriptionTxt(LocalizedLabel& label) const {
    Describe(label, descriptionLStr, amountToComplete);
}

// Two events are needed: the first takes the count of cards, the second judges it against the
// result.
void SurviveWithXBattleCards::Run() {
    TournamentBattle::TournamentBattleState::OnBattleEnd.Add(this, &SurviveWithXBattleCards::OnBattleEnd);
    TournamentBattle::TournamentBattleState::OnBattleResult.Add(this, &SurviveWithXBattleCards::OnBattleResult);
}

void SurviveWithXBattleCards::Destroy() {
    TournamentBattle::TournamentBattleState::OnBattleEnd.Remove(this, &SurviveWithXBattleCards::OnBattleEnd);
    TournamentBattle::TournamentBattleState::OnBattleResult.Remove(this, &SurviveWithXBattleCards::OnBattleResult);
}

// Counts the cards in the player's deck plus those on the ground, whatever the result. The count
// starts from zero, so a missing battle or player leaves 0 and not the figure of an earlier
// battle. A deck or ground that is absent adds nothing.
void SurviveWithXBattleCards::OnBattleEnd(BattleMatchResult) {
    _cardsLeft = 0;
    const TournamentBattle::TournamentBattleState* battle = TournamentBattle::TournamentBattleState::Instance();
    const TournamentBattle::TournamentBattleActor* player = battle ? battle->Player.Get() : nullptr;
    if (!player) return;
    if (player->Deck) _cardsLeft += static_cast<int>(player->Deck->Cards().size());
    if (player->Ground) _cardsLeft += static_cast<int>(player->Ground->NotNullCardsNow().size());
}

// Uses the count taken at the battle's end, so that event has to come first. With an amount of 3,
// two cards in the deck and one on the ground are enough, while two in all are not. The full
// amount is reported at once, so one battle completes the task; surviving cards do not add up
// across battles.
void SurviveWithXBattleCards::OnBattleResult(BattleMatchResult result) {
    if (result == BattleMatchResult::Lose || _cardsLeft < amountToComplete) return;
    Step(*this, amountToComplete);
}

bool SurviveWithXBattleCards::PlayButtonEnabledCondition() const { return BattleTutorialStarted(); }

}  // namespace GameTasks

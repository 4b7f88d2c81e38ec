/*
 * Keeps a pooled cell for each live event it lists and sorts the cells into three groups by their
 * sibling index in the container. Show and an event unlock both run RefreshUI, which walks the
 * unlocked events and passes one set of counts along: a new cell is placed by the counts so far,
 * then added to them. The totals at the end decide which separators show. Awake has to come first,
 * since it sets the save, the canvas group and the pools that the rest relies on.
 */
#include "liveops/live_events/ui/game_events_ui.h"

#include "core/saves/save_load_manager.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_rect.h"
#include "liveops/live_events/game_event_data.h"
#include "liveops/live_events/game_events_manager.h"
#include "liveops/live_events/ui/challenge_cell.h"
#include "liveops/live_events/ui/tournament_cell.h"
#include "platform/log.h"

namespace GameEvents::UI {

namespace {

// The container's authored children: the three separators come before any cell.
constexpr int ChallengesAfter = 1;
constexpr int PermanentAfter = 2;
constexpr int TemporaryAfter = 3;

}  // namespace

void GameEventsUI::Awake() {
    BattleSelectableUI::Awake();
    _eventsSave = &SaveLoadManager::Instance().gameEventsSave;
    _canvasGroup = &GetObject().Require<CanvasGroup>();
    // Both pools take their template and the pool container here, so those fields have to be wired
    // before the component wakes.
    _challengePool.emplace(ObjectPoolUtil::CreateBasicPool(challengeTemplate, *poolContainer));
    _tournamentPool.emplace(ObjectPoolUtil::CreateBasicPool(tournamentTemplate, *poolContainer));
    SetShown(false);
    SetInputEnabled(true);
    GameEventsSave::OnEventUnlocked.Add(this, &GameEventsUI::OnEventUnlocked);
}

// The unlock event is static and can outlive the screen, so the listener is dropped rather than
// left pointing at a destroyed object.
void GameEventsUI::OnDestroy() { GameEventsSave::OnEventUnlocked.RemoveAll(this); }

Image& GameEventsUI::InputLocker() const { return *inputLocker; }

// Hides through the canvas group alone and leaves the object active, so an unlock that arrives
// while the screen is hidden still refreshes the list.
void GameEventsUI::SetShown(bool shown) {
    _shown = shown;
    _canvasGroup->alpha = shown ? 1.f : 0.f;
    _canvasGroup->interactable = shown;
    _canvasGroup->blocksRaycasts = shown;
}

void GameEventsUI::Show() {
    SetShown(true);
    RefreshUI();
    OnShow.Raise();
}

void GameEventsUI::Hide() {
    OnHide.Raise();
    SetShown(false);
}

void GameEventsUI::SetInputEnabled(bool enabled) {
    if (scrollRect) scrollRect->StopMovement();
    inputLocker->GetObject().SetActive(!enabled);
}

void GameEventsUI::OnEventUnlocked(const GameEventData&) { RefreshUI(); }

ChallengeCell* GameEventsUI::CellOf(const ChallengeLevelEventData& event) const {
    const auto found = _challengeCells.find(&event);
    return found == _challengeCells.end() ? nullptr : found->second.Get();
}

TournamentCell* GameEventsUI::CellOf(const TournamentEventData& event) const {
    const auto found = _tournamentCells.find(&event);
    return found == _tournamentCells.end() ? nullptr : found->second.Get();
}

void GameEventsUI::RefreshUI() {
    _events = GameEventsManager::UnlockedEvents();
    Counts counts;
    for (GameEventData* event : _events) {
        // An event of neither kind gets no cell and no count, so it doesn't shift the cells after
        // it.
        if (auto* challenge = dynamic_cast<ChallengeLevelEventData*>(event))
            RefreshChallenge(*challenge, counts);
        else if (auto* tournament = dynamic_cast<TournamentEventData*>(event))
            RefreshTournament(*tournament, counts);
    }
    ShowSeparators(counts);
}

void GameEventsUI::RefreshChallenge(ChallengeLevelEventData& event, Counts& counts) {
    ChallengeCell* cell = CellOf(event);
    if (cell) {
        Log::Info("Update event {}", event.AssetName());
    } else {
        if (_eventsSave->IsCompleted(event)) return;
        Log::Info("Add event {} {}", event.AssetName(), event.IsTemporary() ? "True" : "False");
        cell = &_challengePool->Get();
        cell->GetObject().SetParent(container.Get(), false);
        // Setup runs once, when the cell is made; later refreshes go through UpdateUI, and
        // ListenForCompletion for a temporary event.
        cell->Setup(*this, event);
        _challengeCells[&event] = cell;
        // With two challenges and one permanent tournament already counted, a first temporary cell
        // goes to 1 + 2 + 0 + 3 = 6, behind three separators and three cells.
        cell->GetObject().SetSiblingIndex(static_cast<size_t>(
            event.IsTemporary() ? counts.permanent + counts.challenges + counts.temporary + TemporaryAfter
                                : counts.challenges + ChallengesAfter));
    }
    if (event.IsTemporary()) {
        cell->ListenForCompletion();
        ++counts.temporary;
    } else {
        ++counts.challenges;
    }
    // A cell whose event has completed since it was made is still updated and counted, so its
    // group keeps its place among the separators.
    cell->UpdateUI(_eventsSave->IsRevealed(event), _eventsSave->IsCompleted(event));
}

void GameEventsUI::RefreshTournament(TournamentEventData& event, Counts& counts) {
    TournamentCell* cell = CellOf(event);
    if (!cell) {
        if (_eventsSave->IsCompleted(event)) return;
        Log::Info("Add event {} {}", event.AssetName(), event.IsTemporary() ? "True" : "False");
        cell = &_tournamentPool->Get();
        cell->GetObject().SetParent(container.Get(), false);
        cell->Setup(*this, event);
        _tournamentCells[&event] = cell;
        cell->GetObject().SetSiblingIndex(static_cast<size_t>(
            event.IsTemporary() ? counts.permanent + counts.challenges + counts.temporary + TemporaryAfter
                                : counts.permanent + counts.challenges + PermanentAfter));
    }
    if (event.IsTemporary()) {
        cell->ListenForCompletion();
        ++counts.temporary;
    } else {
        ++counts.permanent;
    }
    cell->UpdateUI(_eventsSave->IsRevealed(event), _eventsSave->IsCompleted(event));
}

// Two challenges and one temporary event show the challenges and temporary separators and hide the
// permanent one. Challenges alone show none, as there is nothing to set them apart from.
void GameEventsUI::ShowSeparators(const Counts& counts) {
    challengesSeparator->SetActive(counts.challenges >= 1 && (counts.permanent > 0 || counts.temporary > 0));
    permanentSeparator->SetActive(counts.permanent >= 1 && (counts.challenges > 0 || counts.temporary > 0));
    temporarySeparator->SetActive(counts.temporary > 0 && counts.challenges > 0);
}

}  // namespace GameEvents::UI

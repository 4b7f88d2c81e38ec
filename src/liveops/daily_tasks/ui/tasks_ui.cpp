/*
 * Shows the current plan's tasks, lets the player claim rewards, and slides in a banner when a
 * task advances. GameTasksSave holds progress and claims: the panel and its rows read from it,
 * write claims back, and redraw on its events. A newly generated plan runs SetupUI, which reuses
 * the existing rows, while an updated task runs only UpdateUI. Whether the tasks button shows
 * depends on the shop state, the selected tab, the wheel's panel and the tutorial. The banner
 * listens to TasksManager instead, so it works with the panel closed.
 */
#include "liveops/daily_tasks/ui/tasks_ui.h"

#include <fmt/format.h>
#include <chrono>

#include "collection/rewards/reward.h"
#include "core/l10n/l10n.h"
#include "core/l10n/localized_label.h"
#include "core/saves/save_load_manager.h"
#include "core/states/game_state_manager.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_tweens.h"
#include "liveops/ads/ads_manager.h"
#include "liveops/analytics/sdk_events.h"
#include "liveops/daily_tasks/task.h"
#include "liveops/daily_tasks/tasks_manager.h"
#include "liveops/lucky_spin/lucky_spin_ui.h"
#include "packs/shop/shop_state.h"
#include "platform/log.h"
#include "ui/kit/bars.h"
#include "ui/popup/popup_requests_helper.h"
#include "ui/rewards/reward_icon_ui.h"
#include "ui/tab_bar/tab_bar.h"

namespace GameTasks::UI {

namespace {

using Advertising::RewardedVideo;

std::string Fraction(int a, int b) { return fmt::format("{}/{}", a, b); }

// Starts from a clean state: older tweens on the target are killed and its scale is reset, because
// a punch stopped midway would leave the button enlarged and the next one would build on that
// size.
Tween EndlessPunch(Object& target) {
    Tweens::Kill(target);
    target.transform.SetLocalScale({1, 1, 1});
    return Tweens::PunchScale(target.transform, glm::vec3(0.2f), 1, 1, 0).Loops(-1);
}

}  // namespace

// Binds the row to a task. A null task is stored too, and the other methods then return early.
void TaskCellUI::Setup(Task* task) {
    _task = task;
    if (!task) return;
    if (playButton) {
        // SetupUI calls this again on a reused row, so the old handlers go first; otherwise one
        // click could run the handler several times.
        playButton->OnClick.Clear();
        playButton->OnClick.Add(this, &TaskCellUI::OnPlay);
    }
    if (claimButton) {
        claimButton->OnClick.Clear();
        claimButton->OnClick.Add(this, &TaskCellUI::OnClaim);
    }
    if (descriptionTxt) task->SetDescriptionTxt(*descriptionTxt);
    if (rewardIcon && task->Reward()) rewardIcon->Setup(*task->Reward());
    if (taskIcon) {
        const AssetReference icon = task->Icon();
        taskIcon->sprite = icon.IsSet() ? Sprite::Load(icon.path) : Sprite::Load("images/ui/icon_play");
    }
}

// The row has three looks: play while the task is not completed, claim once it is completed, and
// the claimed mark after that. Play and claim share one place in the row, so their conditions must
// never hold together.
void TaskCellUI::UpdateUI() {
    if (!_task) return;
    const GameTasksSave& save = SaveLoadManager::Instance().gameTasksSave;
    const bool claimed = save.GetClaimed(*_task), completed = save.HasCompletedTask(*_task);
    const int progress = save.GetTaskProgressionAmount(*_task), goal = _task->AmountToComplete();
    if (claimedObj) claimedObj->SetActive(claimed);
    if (playButton) {
        playButton->GetObject().SetActive(!completed);
        playButton->SetInteractable(_task->PlayButtonEnabledCondition());
    }
    if (claimButton) claimButton->GetObject().SetActive(completed && !claimed);
    if (completionTxt) completionTxt->SetText(Fraction(progress, goal));
    // The casts keep the fraction: progress 2 of 5 gives 0.4, where integer division would give 0.
    // A goal of zero gives an empty bar instead of a division by zero.
    if (progressBar) progressBar->SetProgress(goal > 0 ? static_cast<float>(progress) / static_cast<float>(goal) : 0);
}

// Refills the bar from zero to the task's saved progress. Meant to follow UpdateUI, which decides
// whether the claim button is active; the pulse at the end depends on that.
void TaskCellUI::PlayFillAnimation(float seconds) {
    if (!_task || !progressBar) return;
    const GameTasksSave& save = SaveLoadManager::Instance().gameTasksSave;
    const int goal = _task->AmountToComplete();
    const float to =
        goal > 0 ? static_cast<float>(save.GetTaskProgressionAmount(*_task)) / static_cast<float>(goal) : 0;
    _fill.Kill();
    Ref<Kit::ProgressBar> bar = progressBar;
    Ref<Button> claim = claimButton;
    _fill = Tweens::Value(0, to, seconds,
                          [bar](float value) {
                              if (bar) bar->SetProgress(value);
                          })
                .LinkTo(*this)
                .OnComplete([this, claim] {
                    // Checked when the fill ends, not when it starts, so a reward claimed in the
                    // meantime gets no pulse.
                    if (claim && claim->GetObject().ActiveSelf()) _pulse = EndlessPunch(claim->GetObject());
                });
}

void TaskCellUI::OnPlay() {
    if (_task) _task->OnPlayButtonClicked();
}

void TaskCellUI::OnClaim() {
    if (!_task) return;
    GameTasksSave& save = SaveLoadManager::Instance().gameTasksSave;
    // The save decides here, not the button's visibility, so a second click on an already claimed
    // task pays nothing.
    if (save.GetClaimed(*_task) || !save.HasCompletedTask(*_task)) return;
    // Marked claimed first: the reward may open something that leaves the shop.
    save.SetClaimed(*_task);
    _task->ApplyReward();
    Log::Info("*TASK claimed: {}", _task->AssetName());
}

void TaskCellUI::OnDestroy() {
    // The fill's completion step uses this row, so it must not outlive it.
    _fill.Kill();
    _pulse.Kill();
}

TasksUI::~TasksUI() {
    // A duplicate being destroyed must not clear the pointer to the live panel.
    if (_instance == this) _instance = nullptr;
}

// A duplicate leaves before it subscribes to anything, and OnDestroy skips its removals by the
// same test. The widgets must already be assigned at this point, since click handlers are added
// only to those that are set.
void TasksUI::Awake() {
    if (_instance && _instance != this) {
        Destroy(GetObject());
        return;
    }
    _instance = this;
    GameTasksSave::OnTasksGenerated.Add(this, &TasksUI::SetupUI);
    GameTasksSave::OnTaskUpdated.Add(this, &TasksUI::UpdateUI);
    if (ShopState* shop = ShopState::Instance()) {
        shop->OnEnter.Add(this, &TasksUI::OnShopEnter);
        shop->OnExit.Add(this, &TasksUI::OnShopExit);
    }
    TabBarTool::TabBar::OnTabSelected.Add(this, &TasksUI::OnTabSelected);
    LuckySpin::LuckySpinUI::OnShow.Add(this, &TasksUI::OnWheelShown);
    _tasksSave = &SaveLoadManager::Instance().gameTasksSave;
    Advertising::AdsManager::AddListener(RewardedVideo::TasksRefresh, "", this, &TasksUI::OnRewardedVideo);
    if (tasksBtn) tasksBtn->OnClick.Add(this, &TasksUI::Show);
    if (closeBtn) closeBtn->OnClick.Add(this, &TasksUI::Close);
    if (rvButton) rvButton->OnClick.Add(this, &TasksUI::OnRefreshVideo);
    if (bestRewardClaimBtn) bestRewardClaimBtn->OnClick.Add(this, &TasksUI::ClaimBestReward);
    // The button starts hidden and waits for a shop or tab event that meets its conditions.
    SetButtonShown(false);
    if (bannerObj) bannerObj->SetActive(false);
}

// Covers a plan that is already running by now; later ones arrive through OnTasksGenerated.
void TasksUI::Start() { SetupUI(); }

void TasksUI::OnDestroy() {
    // The pointer is cleared only in the destructor, so here it still tells the real panel from a
    // duplicate.
    if (_instance != this) return;
    Advertising::AdsManager::RemoveListener(RewardedVideo::TasksRefresh, "", this, &TasksUI::OnRewardedVideo);
    GameTasksSave::OnTasksGenerated.Remove(this, &TasksUI::SetupUI);
    GameTasksSave::OnTaskUpdated.Remove(this, &TasksUI::UpdateUI);
    if (ShopState* shop = ShopState::Instance()) {
        shop->OnEnter.Remove(this, &TasksUI::OnShopEnter);
        shop->OnExit.Remove(this, &TasksUI::OnShopExit);
    }
    TabBarTool::TabBar::OnTabSelected.Remove(this, &TasksUI::OnTabSelected);
    LuckySpin::LuckySpinUI::OnShow.Remove(this, &TasksUI::OnWheelShown);
    _bestPulse.Kill();
}

bool TasksUI::AtLeastOneClaim() {
    // Existence is tested first, because the second half already needs the instance.
    if (!SaveLoadManager::Exists() || !SaveLoadManager::Instance().playerSave.TutorialCompleted()) return false;
    const TasksManager* manager = TasksManager::Instance();
    const GameTasksSave& save = SaveLoadManager::Instance().gameTasksSave;
    // The active check matters for an empty plan: 0 of 0 would otherwise count as finished and
    // announce a best reward.
    if (manager && manager->AreThereTasksActive() && save.GetCurrentProgressionAmount() >= save.GetTasksTotalAmount() &&
        !save.BestRewardClaimed())
        return true;
    // A plan past its end keeps its rows, and their claims, until the home shop draws the next one.
    for (Task* task : save.CurrentTasks())
        if (save.HasCompletedTask(*task) && !save.GetClaimed(*task)) return true;
    return false;
}

bool TasksUI::IsOpen() const { return bannerObj && bannerObj->ActiveSelf(); }

void TasksUI::SetButtonShown(bool shown) {
    if (tasksBtn) tasksBtn->GetObject().SetActive(shown);
}

// Also runs when the wheel's panel closes, so its conditions are tested again each time.
// OnButtonDisplay makes the alert badge look for claims afresh.
void TasksUI::OnShopEnter() {
    if (!SaveLoadManager::Instance().playerSave.TutorialCompleted()) return;
    if (!TabBarTool::TabBar::Exists() || TabBarTool::TabBar::Instance().SelectedTab() != TabBarTool::Tab::Home) return;
    SetButtonShown(true);
    OnButtonDisplay(true);
}

void TasksUI::OnShopExit() {
    OnButtonDisplay(false);
    SetButtonShown(false);
    // A claim that opens a pack leaves the shop: the panel must not stay over the opening.
    if (IsOpen()) Close();
}

void TasksUI::OnTabSelected(TabBarTool::Tab tab) {
    // The tutorial keeps the button hidden on every tab.
    const bool tutorial = SaveLoadManager::Instance().playerSave.TutorialCompleted();
    // Despite its name, `tutorial` is true once the tutorial is completed. The cast gives null in
    // a state other than the shop, which keeps the button hidden there.
    SetButtonShown(tutorial && tab == TabBarTool::Tab::Home && dynamic_cast<ShopState*>(GameStateManager::State()));
    if (IsOpen()) Close();
}

void TasksUI::OnWheelShown(bool shown) {
    // One panel at a time on the Home tab: the wheel's panel has no room for the tasks button.
    if (shown)
        SetButtonShown(false);
    else if (dynamic_cast<ShopState*>(GameStateManager::State()))
        OnShopEnter();
}

// The order matters: the panel is switched on, UpdateUI sets texts and buttons from the save, and
// only then do the fills start, pulling the bars back to zero and running them up to the same
// values.
void TasksUI::Show() {
    if (LuckySpin::LuckySpinUI* wheel = LuckySpin::LuckySpinUI::Instance(); wheel && wheel->openBtn)
        wheel->openBtn->GetObject().SetActive(false);
    SDKEvents::RewardedVideoSuggested(RewardedVideo::TasksRefresh);
    if (bannerObj) bannerObj->SetActive(true);
    UpdateUI();
    // Both counts are taken once for this opening: with 3 of 4 the bar runs to 0.75 in half a
    // second, and the completion step below judges by the same pair.
    const int a = _tasksSave->GetCurrentProgressionAmount(), b = _tasksSave->GetTasksTotalAmount();
    _totalFill.Kill();
    Ref<Kit::ProgressBar> bar = totalProgressionBar;
    const float to = b > 0 ? static_cast<float>(a) / static_cast<float>(b) : 0;
    _totalFill = Tweens::Value(0, to, 0.5f,
                               [bar](float value) {
                                   if (bar) bar->SetProgress(value);
                               })
                     .LinkTo(*this)
                     .OnComplete([this, a, b] {
                         // An already claimed best reward has its button switched off by UpdateUI,
                         // so it does not pulse.
                         if (a >= b && bestRewardClaimBtn && bestRewardClaimBtn->GetObject().ActiveSelf())
                             _bestPulse = EndlessPunch(bestRewardClaimBtn->GetObject());
                     });
    for (const Ref<TaskCellUI>& cell : _taskCells)
        if (cell && cell->GetObject().ActiveSelf()) cell->PlayFillAnimation(0.5f);
}

void TasksUI::Close() {
    // The pulse loops without end and has to be stopped here. The scale is then reset, since the
    // punch may have been cut off at its widest.
    _bestPulse.Kill();
    if (bestRewardClaimBtn) {
        Tweens::Kill(bestRewardClaimBtn->GetObject());
        bestRewardClaimBtn->GetObject().transform.SetLocalScale({1, 1, 1});
    }
    if (bannerObj) bannerObj->SetActive(false);
    // Undoes Show, which hid the wheel's button while the panel was open.
    if (LuckySpin::LuckySpinUI* wheel = LuckySpin::LuckySpinUI::Instance()) wheel->ShowButton();
    OnButtonDisplay(true);
    // Raised after the panel is off; the alert badge rechecks on it, so claims made in the panel
    // count.
    OnTasksUIClosed();
}

// Lays the plan's tasks onto a pool of rows that only grows. Going from five tasks to three reuses
// three rows and leaves two hidden; going back to five builds none. Without an active plan it
// returns at once and the old rows stay as they are.
void TasksUI::SetupUI() {
    const TasksManager* manager = TasksManager::Instance();
    if (!manager || !manager->AreThereTasksActive()) return;
    _bestPulse.Kill();
    _totalFill.Kill();
    if (totalProgressionBar) totalProgressionBar->SetProgress(0);
    for (const Ref<TaskCellUI>& cell : _taskCells)
        if (cell) cell->GetObject().SetActive(false);
    size_t next = 0;
    for (Task* task : _tasksSave->CurrentTasks()) {
        // A row is built only when the pool has run out and both the template and its parent are
        // set.
        if (next == _taskCells.size() && taskCellTemplate && cellsContainer)
            _taskCells.emplace_back(&taskCellTemplate(*cellsContainer));
        // The size is tested before the index, so a pool that could not grow ends the loop instead
        // of being read past its end.
        if (next == _taskCells.size() || !_taskCells[next]) break;
        _taskCells[next]->GetObject().SetActive(true);
        _taskCells[next]->Setup(task);
        ++next;
    }
    // Runs after the rows are switched on, because it refreshes active rows only.
    UpdateUI();
    // This pointer comes from the manager and is kept for ClaimBestReward; null leaves the amount
    // and icon untouched.
    bestReward = manager->BestReward();
    if (bestReward && bestRewardAmountTxt) bestRewardAmountTxt->SetText(fmt::format("X{}", bestReward->Amount()));
    if (bestReward && bestRewardIcon) bestRewardIcon->Setup(*bestReward);
}

// The best-reward button is visible but dead until the total is reached, then live, then gone once
// claimed. The hint disappears when the total is reached, the bar only after the claim.
void TasksUI::UpdateUI() {
    const int a = _tasksSave->GetCurrentProgressionAmount(), b = _tasksSave->GetTasksTotalAmount();
    const bool ready = a >= b, claimed = _tasksSave->BestRewardClaimed();
    if (bestRewardClaimBtn) {
        bestRewardClaimBtn->GetObject().SetActive(!claimed);
        bestRewardClaimBtn->SetInteractable(!claimed && ready);
    }
    if (totalProgressionDesctiptionTxt) totalProgressionDesctiptionTxt->GetObject().SetActive(!ready);
    if (bestRewardClaimedObj) bestRewardClaimedObj->SetActive(claimed);
    if (totalProgressionBar) totalProgressionBar->GetObject().SetActive(!claimed);
    if (totalProgressionTxt) totalProgressionTxt->SetText(Fraction(a, b));
    for (const Ref<TaskCellUI>& cell : _taskCells)
        if (cell && cell->GetObject().ActiveSelf()) cell->UpdateUI();
}

std::string TasksUI::CountdownText(std::chrono::system_clock::duration left) {
    using namespace std::chrono;
    // Timers trust the device's clock and drop whole days; a plan past its end waits at zero for the next one.
    if (left < decltype(left)::zero()) left = decltype(left)::zero();
    // Each part is what remains after the larger unit: 25 hours, 1 minute and 5 seconds read
    // 01:01:05, and a fresh plan of 1800 minutes, which is 30 hours, reads 06:00:00.
    const auto h = duration_cast<hours>(left).count() % 24;
    const auto m = duration_cast<minutes>(left).count() % 60;
    const auto s = duration_cast<seconds>(left).count() % 60;
    return fmt::format("{:02}:{:02}:{:02}", h, m, s);
}

void TasksUI::Update() {
    // The text is rebuilt each frame, but only while the panel is open to show it.
    if (!IsOpen() || !refreshTxt) return;
    refreshTxt->SetText(refreshTxtStr, {L10n::String(CountdownText(_tasksSave->GetExpirationTime()))});
}

// Only asks for the video. The outcome comes back through the listener added in Awake, which must
// use the same placement and key.
void TasksUI::OnRefreshVideo() {
    if (Advertising::AdsManager* ads = Advertising::AdsManager::Instance())
        ads->TryToShowRewardedAd(RewardedVideo::TasksRefresh, "");
}

void TasksUI::OnRewardedVideo(bool paidOut) {
    // A video that did not pay out leaves the current plan alone. On a payout the rows are not
    // touched here; SetupUI follows from OnTasksGenerated.
    if (!paidOut) return;
    if (TasksManager* manager = TasksManager::Instance()) manager->SwitchToNextDailyTask();
}

void TasksUI::ClaimBestReward() {
    if (_tasksSave->BestRewardClaimed() ||
        _tasksSave->GetCurrentProgressionAmount() < _tasksSave->GetTasksTotalAmount())
        return;
    // Marked before the reward is applied, so a repeated call stops at the check above.
    _tasksSave->SetBestRewardClaimed(true);
    if (bestReward) {
        bestReward->Apply();
        bestReward->Claim();
    }
    SDKEvents::TasksBestRewardObtained();
    Log::Info("*TASK claimed: the best reward");
    // The lambda captures nothing on purpose: it is a temporary, gone by the time the routine
    // resumes a second later, and captures would be gone with it.
    StartRoutine([]() -> Routine {
        co_await Wait::Seconds(1);
        ::UI::Popup::PopupRequestsHelper::RVRefreshDailyTasks();
    }());
}

void TaskFeedbackUI::Awake() { TasksManager::OnTaskUpdated.Add(this, &TaskFeedbackUI::OnTaskUpdated); }

void TaskFeedbackUI::Start() {
    // Pivot 0 is the waiting position past the screen's edge, from which the first slide starts.
    if (bannerRect) bannerRect->transform.Layout().pivot = {0, 0.5f};
    SetShown(false);
}

void TaskFeedbackUI::OnDestroy() {
    TasksManager::OnTaskUpdated.Remove(this, &TaskFeedbackUI::OnTaskUpdated);
    _sequence.Kill();
}

void TaskFeedbackUI::SetShown(bool shown) {
    if (bannerRect) bannerRect->SetActive(shown);
}

// Plays the banner for one report. A completed task is marked on its first showing, so further
// reports about it are ignored here.
void TaskFeedbackUI::OnTaskUpdated(Task& task, bool completed) {
    GameTasksSave& save = SaveLoadManager::Instance().gameTasksSave;
    if (!SaveLoadManager::Instance().playerSave.TutorialCompleted() || save.CompletedFeedbackShown(task)) return;
    if (completed) save.SetCompletedFeedbackShown(task);
    if (descriptionTxt) task.SetDescriptionTxt(*descriptionTxt);
    SetShown(true);
    // A report that arrives while the banner is still out replaces the running sequence, whose
    // closing steps would otherwise hide the new one.
    _sequence.Kill();
    _sequence = Tweens::NewSequence();
    _sequence.LinkTo(*this);
    const int p = save.GetTaskProgressionAmount(task), goal = task.AmountToComplete();
    // The text starts one step back and catches up after the fill. With progress 3 of 5 it reads
    // 2/5, the bar runs from 0 to 0.6, and then it turns to 3/5.
    if (completionTxt) completionTxt->SetText(Fraction(p - 1, goal));
    if (progressionBar) progressionBar->SetProgress(0);
    if (completedCg) completedCg->SetAlpha(0);
    if (!bannerRect) return;
    Transform& banner = bannerRect->transform;
    Ref<Kit::ProgressBar> bar = progressionBar;
    Ref<Label> text = completionTxt;
    const float to = goal > 0 ? static_cast<float>(p) / static_cast<float>(goal) : 0;
    // With the default times an ordinary step lasts 2.4 seconds: slide in 0.3, fill 0.3, hold 1.5,
    // slide out 0.3. Completion adds a punch and a fade of 0.3 each, making 3.0.
    _sequence.Append(Tweens::Pivot(banner, {0.9f, 0.5f}, animationTime).Ease(Ease::InOutSine));
    _sequence.Append(Tweens::Value(0, to, animationTime, [bar](float value) {
        if (bar) bar->SetProgress(value);
    }));
    _sequence.AppendCallback([text, p, goal] {
        if (text) text->SetText(Fraction(p, goal));
    });
    if (completed) {
        _sequence.Append(Tweens::PunchScale(banner, glm::vec3(0.5f), animationTime, 1, 1));
        if (completedCg) _sequence.Append(Tweens::Fade(*completedCg, 1.f, animationTime).Ease(Ease::InOutSine));
    }
    _sequence.AppendInterval(holdTime);
    _sequence.Append(Tweens::Pivot(banner, {0, 0.5f}, animationTime).Ease(Ease::InOutSine));
    Ref<Image> look = completedCg;
    // Runs after the slide out, so the banner is switched off only once it is past the edge, and
    // the completed look is cleared for the next task.
    _sequence.AppendCallback([this, look] {
        SetShown(false);
        if (look) look->SetAlpha(0);
    });
}

}  // namespace GameTasks::UI

#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "engine/events/event.h"
#include "engine/localisation/localized_string.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"
#include "ui/tab_bar/tab.h"

class Button;
class GameTasksSave;
class Image;
class Label;
class LocalizedLabel;
class Object;
class Reward;

namespace Kit {
class ProgressBar;
}
namespace TrophyRoad::UI {
class RewardIconUI;
}

namespace GameTasks {
class Task;
}

namespace GameTasks::UI {

/// One row of the tasks panel: the task's description, icon, progress and reward, with its play or claim button.
class TaskCellUI : public Component {
public:
    Ref<Object> claimedObj;
    Ref<Button> playButton;
    Ref<Button> claimButton;
    Ref<Label> completionTxt;
    Ref<LocalizedLabel> descriptionTxt;
    Ref<Kit::ProgressBar> progressBar;
    Ref<TrophyRoad::UI::RewardIconUI> rewardIcon;
    Ref<Image> taskIcon;

    Task* GetTask() const { return _task; }
    void Setup(Task* task);
    void UpdateUI();
    void PlayFillAnimation(float seconds);

protected:
    void OnDestroy() override;

private:
    void OnPlay();
    void OnClaim();
    Task* _task = nullptr;
    Tween _fill, _pulse;
};

/// The daily tasks on the home screen's Home tab: the tasks button, and the panel with one row per task, the total
/// progress with the best-reward claim, the countdown to the next plan (which stops at 00:00:00 once expired) and a
/// button that draws a new plan for a rewarded video. The button shows only in the home shop on the Home tab after
/// the tutorial, and the panel closes whenever the shop is left or a tab is selected. A scene singleton.
class TasksUI : public Component {
public:
    /// The tasks button was shown (true) or hidden.
    static inline Event<bool> OnButtonDisplay;
    static inline Event<> OnTasksUIClosed;

    LocalizedString refreshTxtStr;
    Ref<Object> bannerObj;
    Ref<Button> tasksBtn, closeBtn, rvButton;
    Ref<Object> cellsContainer;
    std::function<TaskCellUI&(Object& parent)> taskCellTemplate;
    Ref<LocalizedLabel> refreshTxt;
    Ref<Kit::ProgressBar> totalProgressionBar;
    Ref<Label> totalProgressionTxt;
    Ref<LocalizedLabel> totalProgressionDesctiptionTxt;
    Ref<Button> bestRewardClaimBtn;
    Ref<Object> bestRewardClaimedObj;
    Ref<Label> bestRewardAmountTxt;
    Ref<TrophyRoad::UI::RewardIconUI> bestRewardIcon;

    ~TasksUI() override;

    static TasksUI* Instance() { return _instance; }
    /// Something waits to be claimed (never before the tutorial is done).
    static bool AtLeastOneClaim();
    bool IsOpen() const;
    void Show();
    void Close();
    /// The countdown's text: hours, minutes and seconds of what is left, days dropped, 00:00:00 once expired.
    static std::string CountdownText(std::chrono::system_clock::duration left);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetupUI();
    void UpdateUI();
    void OnShopEnter();
    void OnShopExit();
    void OnTabSelected(TabBarTool::Tab tab);
    void OnWheelShown(bool shown);
    void OnRefreshVideo();
    void OnRewardedVideo(bool paidOut);
    void ClaimBestReward();
    void SetButtonShown(bool shown);

    static inline TasksUI* _instance = nullptr;
    GameTasksSave* _tasksSave = nullptr;
    std::vector<Ref<TaskCellUI>> _taskCells;
    Reward* bestReward = nullptr;
    Tween _bestPulse, _totalFill;
};

/// The banner that slides in from the side whenever a task advances, also outside the panel: the task's progress
/// from one step before to now, and the completed look once, for the step that completes it.
class TaskFeedbackUI : public Component {
public:
    float animationTime = 0.3f;
    float holdTime = 1.5f;
    Ref<Object> bannerRect;
    Ref<LocalizedLabel> descriptionTxt;
    Ref<Label> completionTxt;
    Ref<Kit::ProgressBar> progressionBar;
    /// The completed look, faded in on the step that completes a task.
    Ref<Image> completedCg;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnTaskUpdated(Task& task, bool completed);
    void SetShown(bool shown);
    Sequence _sequence;
};

}  // namespace GameTasks::UI

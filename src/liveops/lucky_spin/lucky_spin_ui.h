#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/events/event.h"
#include "engine/localisation/localized_string.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"
#include "ui/tab_bar/tab.h"

class Button;
class Currency;
class Image;
class Label;
class Object;
class Reward;
class Sprite;

namespace TrophyRoad::UI {
class RewardIconUI;
}

namespace LuckySpin {

class LuckySpinSettings;

/// One pocket of the wheel: its picture, the colour it blinks to when won, and the reward it shows.
class LuckySpinPocket : public Component {
public:
    Ref<Image> image;
    glm::vec4 altColor{1, 0.82f, 0.25f, 1};
    Ref<TrophyRoad::UI::RewardIconUI> iconUI;
    float tweenDuration = 0.2f;
    int cycles = 15;

    TrophyRoad::UI::RewardIconUI* IconUI() const { return iconUI.Get(); }
    /// Blinks to `altColor` and back `cycles` times; ends on `altColor`.
    Tween HighLightAnimation();
    /// Back to the pocket's own colour, for the next spin.
    void ResetHighlight();

protected:
    void Awake() override;

private:
    glm::vec4 _baseColor{1};
    Tween _highlight;
};

/// The lucky-spin panel on the home shop's Home tab: the wheel, the ticket count, a spin button for a ticket or,
/// without one, for a rewarded video, and a close button. A spin turns the wheel backwards eight full turns to the
/// drawn reward's pocket, ticking at every pocket passed, highlights it, and hands the reward over; the ticket of a
/// ticket spin is spent in that same step, so a quit in mid-spin keeps the ticket and grants nothing. Pocket i sits
/// at i x 60 degrees. A scene component; the open button follows the home shop state and the Home tab.
class LuckySpinUI : public Component {
public:
    static constexpr float POCKET_ANGLE = 60;

    /// True when the panel opens, false when it closes.
    static inline Event<bool> OnShow;
    static inline Event<> OnPocketPassed;
    static inline Event<> OnStop;
    static inline Event<> OnRewardShown;
    /// A spin began; true for a ticket spin.
    static inline Event<bool> OnSpinStarted;

    float spinTime = 5;
    int rotationMultiplier = 8;
    Ref<Object> bannerObj;
    Ref<Button> openBtn, ticketSpinBtn, rvSpinBtn, closeBtn;
    Ref<Object> wheelTrans;
    Ref<Object> particles;
    Ref<Label> ticketsTxt;
    Ref<Image> lightImg;
    std::vector<Ref<LuckySpinPocket>> pockets;

    ~LuckySpinUI() override;

    static LuckySpinUI* Instance() { return _instance; }
    bool IsOpen() const;
    bool IsSpinning() const { return _spinning; }
    void ShowBanner();
    void HideBanner();
    /// Shown only in the home shop on the Home tab once the wheel is available; opens the panel there when asked to
    /// by `OpenOnHome`.
    void ShowButton();
    /// Opens the panel now when the Home tab of the home shop shows, or else the next time it does, where its open
    /// button lives: never over another tab or another state.
    void OpenOnHome();
    /// The reward in each pocket, in wheel order.
    const std::vector<std::shared_ptr<Reward>>& PocketRewards() const { return _pocketRewards; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void HideButton();
    /// A spin button for a ticket, or for a video only while one can be shown; the video's button comes and goes
    /// with the video while the panel is open.
    void ShowSpinButtons();
    void OnTabSelected(TabBarTool::Tab tab);
    void OnCurrencyModified(const Currency& currency, int amount);
    void OnTicketSpinButton();
    void OnRvSpinButton();
    void OnRewardedVideo(bool success);
    void BuildRewards();
    void Spin(bool forTicket);
    void ShowTickets();
    void SetWheelAngle(float angle);
    Routine SpinRoutine(bool forTicket, float targetAngle, int pocket);

    static inline LuckySpinUI* _instance = nullptr;
    const LuckySpinSettings* _settings = nullptr;
    std::vector<std::shared_ptr<Reward>> _pocketRewards;
    RoutineHandle _spin;
    bool _spinning = false;
    bool _openOnHome = false;
    float _angle = 0;
};

/// Introduces the wheel once, the first time the Home tab shows after the first ticket came: a message whose OK
/// opens the panel. It waits while the trophy road's own tutorial is due, while a promo box opens and while another
/// tab is selected. Its flag is saved before the message shows.
class LuckySpinTutorial : public Component {
public:
    static constexpr int ExecutionOrder = 1;

    LocalizedString h1;
    LocalizedString message;
    const Sprite* luckySpinImage = nullptr;
    Ref<LuckySpinUI> luckyUI;

    void TryStartTutorial();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnTabSelected(TabBarTool::Tab tab);
};

}  // namespace LuckySpin

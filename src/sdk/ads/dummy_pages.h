#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tasks/task.h"
#include "sdk/ads/ad_types.h"

class Label;
class Object;

/// The on-screen parts of the simulated ads, built from the engine's UI: the full-screen interstitial and rewarded
/// pages, the banner strip and the load prompts. A full-screen page covers everything above the game's canvases;
/// while it is up, game time stands still and the game's polled pointer reads as released, and both come back as they
/// were when it goes. Controls are named after the page's elements ("close-button", "grant-reward-button", ...).
namespace Kivo::Sdk::Ads::Dummy {

/// The sorting orders of the simulated ads, above any canvas of the game.
inline constexpr int BannerSortingOrder = 30000;
inline constexpr int PageSortingOrder = 31000;
inline constexpr int PromptSortingOrder = 32000;

class DummyInterstitialAd : public Component {
public:
    Event<> Closed;
    Event<> FailedToShow;

    void SetAdInfo(AdInfo info);
    const std::optional<AdInfo>& Info() const { return _adInfo; }

    /// Makes the page as a new root object of the active scene.
    static DummyInterstitialAd& Create();

    void Close();
    void FailToShow();

protected:
    void Awake() override;
    void OnDestroy() override;
    virtual void Build(Object& page);
    /// Whether a failure to show is followed by a close, as it is on a rewarded page.
    virtual bool ClosesAfterFailure() const { return false; }

    std::optional<AdInfo> _adInfo;
    Ref<Label> _placementField;
    Ref<Label> _adUnitField;
    bool _gone = false;

private:
    float _timeScaleBefore = 1;
    bool _inputSuspendedBefore = false;
};

class DummyRewardedAd final : public DummyInterstitialAd {
public:
    /// The reward granted on the page; none until then.
    const std::optional<AdReward>& Reward() const { return _reward; }

    static DummyRewardedAd& Create();

    void GrantReward();
    void ChangeAmount(int by);
    int Amount() const { return _amount; }

protected:
    void Build(Object& page) override;
    bool ClosesAfterFailure() const override { return true; }

private:
    std::optional<AdReward> _reward;
    std::string _rewardName = "Coins";
    int _amount = 10;
    Ref<Label> _amountField;
};

/// The simulated banner: a strip at the top or bottom of the screen, clear of the safe-area insets, laid out again
/// whenever the screen's size or safe area changes.
class DummyBannerAd final : public Component {
public:
    static constexpr float StripHeight = 170;  // reference pixels

    Event<> BannerClicked;

    static DummyBannerAd& Create();
    void SetBannerStyle(const BannerStyle& style);
    const BannerStyle& Style() const { return _currentBannerStyle; }
    /// The strip in screen pixels, origin bottom-left.
    AdRect GetBannerRect() const;

private:
    void Awake() override;
    void Update() override;
    void Arrange();

    BannerStyle _currentBannerStyle;
    Ref<Object> _background;
    Ref<Object> _banner;
    glm::ivec2 _arrangedFor{0};
    glm::vec4 _arrangedInside{0};
};

/// One load prompt: the tester accepts (skip), refuses (cancel) or lengthens (+1 s) a simulated load, which
/// otherwise succeeds once its time has passed in real time. It answers once; later answers are ignored.
class AdLoadPrompt final : public Component {
public:
    void Begin(const std::string& adUnitId, const std::string& displayName, float loadSeconds);
    void Answer(bool loaded);
    void AddTime(float seconds) { _loadTime += seconds; }
    bool Completed() const { return _completed; }
    bool Result() const { return _result; }
    float LoadTime() const { return _loadTime; }

private:
    void Update() override;

    float _loadTime = 0, _elapsedTime = 0;
    bool _completed = false, _result = false;
    Ref<Label> _header, _unitLabel;
    Ref<Object> _bar;
};

/// Stacks the prompts inside the screen's safe area less the banner's strip, which it reads again every
/// `SafeAreaInterval` seconds of real time while it is enabled; exists while at least one prompt is shown.
class LoadAdPromptContainer final : public Component {
public:
    static constexpr float SafeAreaInterval = 0.3f;

    static Task<bool> Show(std::string adUnitId, std::string displayName, float loadSeconds);
    static LoadAdPromptContainer* Instance() { return _instance; }
    int UsageCount() const { return _usageCounter; }

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void KeepInSafeArea();
    AdLoadPrompt& AddPrompt();
    void RemoveFinishedFromTheEnd();

    static inline LoadAdPromptContainer* _instance = nullptr;
    int _usageCounter = 0;
    float _sinceSafeArea = 0;
    Ref<Object> _promptContainer;
};

}  // namespace Kivo::Sdk::Ads::Dummy

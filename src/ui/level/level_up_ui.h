#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class Button;
class CanvasGroup;
class Currency;
class Image;
class Label;
class Object;

/// The level-up popup: the new level and its reward, with a continue button, and while a rewarded video is ready an
/// offer to get the reward again by watching it (with a way on without the video). Closing it calls back whoever
/// granted the experience, with whether the video paid, exactly once however often its buttons are pressed. Inactive
/// between popups; each `OnLevelUp` replaces the reward and callback it holds. One per scene.
class LevelUpUI : public Component {
public:
    struct LevelReward {
        const Currency* currency = nullptr;
        int amount = 0;
    };

    static LevelUpUI* Instance() { return _instance; }

    Ref<CanvasGroup> canvasGroup;
    Ref<Image> backdropImage;
    Ref<Image> itemIcon;
    Ref<Label> itemText;
    /// Shown without a video: the continue button.
    Ref<Object> defaultUI;
    /// Shown with a video: the video button and a no-thanks button.
    Ref<Object> rewardedVideoUI;
    Ref<Label> levelTxt;

    /// Opens the popup for the new 0-based `level`.
    void OnLevelUp(LevelReward reward, int level, std::function<void(bool)> callback);
    void OnContinueButtonClicked() { Hide(false); }
    void OnRewardedVideoButtonClicked();
    void Hide(bool rvSeen);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnRewardedVideo(bool success);

    static inline LevelUpUI* _instance = nullptr;

    LevelReward _reward;
    std::function<void(bool)> _callback;
    bool _hiding = false;
    /// The backdrop's authored dimming, which it fades in to.
    float _backdropAlpha = 1;
};

#pragma once

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class Button;
class Label;

/// The offer panel for the next pack, shown below the floating pack after a reveal: buy it with Money, or get it for
/// a rewarded video, or go on ("next"). The first packs of a pool cannot be skipped: while the pool's timeline
/// counter is 1 or less the buy offer has no next button. A purchase is written (Money, gift flag, contents, phase
/// `Unpack`) in the frame of the press, before the pack opens. A scene singleton (`Instance`); hidden when created.
class GetNextPackUI : public Component {
public:
    /// The buy offer is up or gone; the Money counter shows itself meanwhile.
    static inline Event<> OnGetNextPackWithMoneyUiShown;
    static inline Event<> OnGetNextPackWithMoneyUiHide;

    Ref<Button> buyBtn, rvBtn, nextBtn;
    Ref<Label> packPriceText;

    ~GetNextPackUI() override { Release(); }
    static GetNextPackUI* Instance() { return _instance; }

    void Show(bool hasMoneyToBuyNext);
    void Hide();
    bool IsShown() const;

    void OnBuyButtonClicked();
    void OnRewardedVideoButtonClicked();
    void OnNextButtonClicked();
    void OnRewardedVideo(bool success);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Release();

    static inline GetNextPackUI* _instance = nullptr;
    bool _buyWithMoneySuggested = false;
};

#pragma once

#include <memory>

#include "engine/scene/component.h"

class Reward;

/// The offer to double a reward by watching a video. A feature that has already applied a reward once hands it to
/// `ShowRewardPopup`, which queues the reward popup; the popup's double button names its reward (`OfferPressed`) and
/// asks for the `DoubleReward` video, so that with several popups queued the video doubles the reward of the popup
/// that was pressed. Paid: the reward is applied again and claimed twice (the counter flies for both grants). Not
/// paid: it is claimed once. Each outcome settles one offer; a popup that names no reward gets the one offered last.
///
/// A scene component: `Instance` is the copy made last, and is cleared when that copy goes.
namespace Advertising {

class RVDoubleReward final : public Component {
public:
    static RVDoubleReward* Instance() { return _instance; }

    /// Queues the popup for a reward that was applied once; shared, since the offer outlives the caller's frame.
    void ShowRewardPopup(std::shared_ptr<Reward> reward);
    /// For an authored reward, which lives for the whole run.
    void ShowRewardPopup(Reward& reward);
    /// The popup of this reward asked for the video: its outcome doubles this one.
    void OfferPressed(std::shared_ptr<Reward> reward);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnRewardedVideo(bool success);

    static inline RVDoubleReward* _instance = nullptr;
    std::shared_ptr<Reward> _currentReward;
};

}  // namespace Advertising

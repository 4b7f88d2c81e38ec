#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

class Reward;

/// The offer to double a reward by watching a video. A feature that has already applied a reward once hands it to
/// `ShowRewardPopup`, which queues the reward popup; the popup's double button asks for the `DoubleReward` video
/// under the key `OfferKey(reward)`, so that with several popups queued the video doubles the reward of the popup
/// that was pressed. Paid: the reward is applied again and claimed twice (the counter flies for both grants). Not
/// paid: it is claimed once. An offer that ends by the popup's own no-thanks button is the popup's to claim, and
/// stays open here until the scene goes.
///
/// A request for the video without a key doubles the offer made first of those still open.
///
/// A scene component: `Instance` is the copy made last, and is cleared when that copy goes.
namespace Advertising {

class RVDoubleReward final : public Component {
public:
    static RVDoubleReward* Instance() { return _instance; }

    /// The key under which the popup of this reward asks for the video.
    static std::string OfferKey(const Reward& reward);

    /// Queues the popup for a reward that was applied once; shared, since the offer outlives the caller's frame.
    void ShowRewardPopup(std::shared_ptr<Reward> reward);
    /// For an authored reward, which lives for the whole run.
    void ShowRewardPopup(Reward& reward);

    /// Offers still waiting for their video or no-thanks.
    std::size_t OpenOffers() const { return _offers.size(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Offer {
        std::string key;
        std::shared_ptr<Reward> reward;
    };

    void Open(std::shared_ptr<Reward> reward);
    void OnOfferVideo(const std::string& key, bool success);
    void OnUnkeyedVideo(bool success);
    static void Double(Reward& reward, bool success);

    static inline RVDoubleReward* _instance = nullptr;
    std::vector<Offer> _offers;
};

}  // namespace Advertising

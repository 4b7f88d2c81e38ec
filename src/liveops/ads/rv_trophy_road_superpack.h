#pragma once

#include "engine/scene/component.h"

/// The trophy road's offer of the current pool's super pack for a video. `ShowRewardPopup` queues the offer popup;
/// the popup asks for the `TrophyRoadSuperPack` video, and when it paid the super pack is granted and opened at once.
/// A video that did not pay changes nothing.
///
/// A scene component: `Instance` is the copy made last, and is cleared when that copy goes.
namespace Advertising {

class RVTrophyRoadSuperpack final : public Component {
public:
    static RVTrophyRoadSuperpack* Instance() { return _instance; }

    void ShowRewardPopup();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnRewardedVideo(bool success);

    static inline RVTrophyRoadSuperpack* _instance = nullptr;
};

}  // namespace Advertising

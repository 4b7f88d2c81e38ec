#pragma once

#include <vector>

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/tweens/tween.h"

namespace JigsawGame {

class JumboCard;

/// Celebrates every completed jigsaw card: a burst (`OnExplosion`), a bounce of the card, the level's next prize
/// step paid from the card, and a moment later the card goes, the game counts it and `OnEnd` is raised. A skip
/// stops every celebration in flight, so no step is paid after the level's remaining prize. A scene component that
/// lives as long as the scene.
class JumboCardAnimation : public Component {
public:
    static inline Event<> OnExplosion;
    static inline Event<JumboCard&> OnEnd;

    float scaleDurationUp = 0.1f;
    float scaleDurationDown = 0.2f;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Celebrate(JumboCard& card);
    void StopAll();

    std::vector<Tween> _celebrations;
};

}  // namespace JigsawGame

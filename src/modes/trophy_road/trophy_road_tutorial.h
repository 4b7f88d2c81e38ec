#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "ui/tab_bar/tab.h"

class Button;
class Object;

namespace TrophyRoad {

/// Leads a player who has never finished a road match to it: on each entry to the home shop, once the road is open
/// and no live event waits, the pointing hand taps on the battle tab (the other tabs and the screens ignore touches),
/// then, on the road, on its play button. The pre-match screen or the versus panel opening ends the tutorial for the
/// run. Leaving the shop stops the guide and gives back everything it took (the input blocker, the tabs, the hand),
/// so the next shop entry starts over. The component destroys itself at the end.
class TrophyRoadTutorial : public Component {
public:
    /// The road's play button, where the hand points second.
    Ref<Button> playButton;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnShopEnter();
    void OnShopExit();
    void OnTabSelected(TabBarTool::Tab tab);
    void OnPrematchCanvasShow();
    Routine GoToTrophyRoadTutorial();
    Routine PlayFirstMatchTutorial();
    Routine TapForever(Object& target);
    /// Stops the guide and gives back the blocker, the tabs and the hand; listens for the battle tab no longer.
    void Release();
    void ListenForPrematch(bool listen);

    RoutineHandle _routine;
    bool _listeningForTab = false;
    bool _listeningForPrematch = false;
    /// The guide holds the hand, the blocker and the tabs.
    bool _guiding = false;
};

}  // namespace TrophyRoad

#pragma once

#include <vector>

#include <functional>
#include "battle/tab/battle_selectable_ui.h"
#include "engine/events/event.h"
#include "engine/localisation/localized_string.h"
#include "engine/scene/ref.h"

class Button;
class CanvasGroup;
class Currency;
class Object;
class ScrollRect;

namespace TrophyRoad {
class TrophyRoadLeagueData;
}

namespace TrophyRoad::UI {

class LeagueContentUI;
class LeaguesProgressBarUI;
class PopupMessageUI;

/// The trophy road, the battle tab's view of the ladder: every league as a section of the scrolling road, climbing
/// upward, with its tiers; the trophy bar beside them; and the play button for the next match. Opening it is what
/// banks the trophies of earlier matches and unlocks what they reached, so the bar first shows the old count and then
/// climbs, while the view and the tab bar ignore input. The sections are built at the first opening; a trophy change
/// before that is ignored. Hidden (canvas group off) until the tab shows it.
class TrophyRoadUI : public BattleSelectableUI {
public:
    static inline Event<> OnShow;
    static inline Event<> OnHide;

    /// The scroll content; its foot is the road's start.
    Ref<Object> leaguesContainer;
    /// Room below the first league and above the last.
    float roadFoot = 0, roadTop = 0;
    std::function<LeagueContentUI&(Object& container)> leagueTemplate;
    Ref<ScrollRect> scrollRect;
    Ref<Button> nextMatchBtn;
    Ref<LeaguesProgressBarUI> progressBar;
    Ref<PopupMessageUI> popupMessage;
    LocalizedString waitUpdateLStr{"TrophyRoad", "wait-update"};
    LocalizedString unpackToPlayLStr{"TrophyRoad", "unpack-to-play"};
    LocalizedString setLockedLStr{"TrophyRoad", "set-locked"};

    void Show() override;
    void Hide() override;
    void Setup();
    /// Starts the next match, or says why it cannot start yet.
    void OnPlayButtonClicked(bool challengeMatch);
    /// Scrolls so that `target` sits a little below the middle of the view.
    void ScrollTo(Object& target);

    bool IsShown() const { return _shown; }
    const std::vector<LeagueContentUI*>& Leagues() const { return _leagues; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Initialize();
    void OnCurrencyChanged(const Currency& currency, int delta);
    void SetInputEnabled(bool enabled);
    void RefreshLeagues();
    void ExplainLocked(const TrophyRoadLeagueData& league);

    std::vector<LeagueContentUI*> _leagues;
    Ref<CanvasGroup> _canvasGroup;
    /// Trophy climbs still holding input off; input comes back when the last one ends.
    int _inputLocks = 0;
    bool _shown = false;
};

}  // namespace TrophyRoad::UI

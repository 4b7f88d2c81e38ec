#pragma once

#include <map>
#include <optional>
#include <vector>

#include "battle/tab/battle_selectable_ui.h"
#include "core/services/pools/object_pool.h"
#include "core/services/pools/object_pool_util.h"
#include "engine/events/event.h"
#include "engine/scene/ref.h"

class CanvasGroup;
class GameEventsSave;
class Image;
class Object;
class ScrollRect;

namespace GameEvents {
class ChallengeLevelEventData;
class GameEventData;
class TournamentEventData;
}  // namespace GameEvents

namespace GameEvents::UI {

class ChallengeCell;
class TournamentCell;

/// The battle tab's list of live events: one cell per unlocked event, challenge levels first, then permanent
/// tournaments, then temporary events, with a separator between groups that both have cells. A cell made for an
/// event stays for the life of the screen and keeps its place; a completed event that never had a cell gets none.
/// The list rebuilds on every show and every unlock. While a cell's reveal plays, the whole screen ignores input.
class GameEventsUI : public BattleSelectableUI {
public:
    /// No listener; raised after the screen has shown.
    static inline Event<> OnShow;
    /// Raised before the screen hides; tournament cells take their hint hand away.
    static inline Event<> OnHide;

    /// Holds the cells; its authored children are the three separators, in the order below.
    Ref<Object> container;
    Ref<Object> poolContainer;
    Ref<Object> challengesSeparator;
    Ref<Object> permanentSeparator;
    Ref<Object> temporarySeparator;
    Ref<Image> inputLocker;
    Ref<ScrollRect> scrollRect;
    ObjectPoolUtil::Builder<ChallengeCell> challengeTemplate;
    ObjectPoolUtil::Builder<TournamentCell> tournamentTemplate;

    Image& InputLocker() const;
    bool IsShown() const { return _shown; }

    void Show() override;
    void Hide() override;
    /// Stops the scroll and shows the input locker exactly while input is off.
    void SetInputEnabled(bool enabled);
    void RefreshUI();

    ChallengeCell* CellOf(const ChallengeLevelEventData& event) const;
    TournamentCell* CellOf(const TournamentEventData& event) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Counts {
        int challenges = 0, permanent = 0, temporary = 0;
    };

    void OnEventUnlocked(const GameEventData& event);
    void RefreshChallenge(ChallengeLevelEventData& event, Counts& counts);
    void RefreshTournament(TournamentEventData& event, Counts& counts);
    void ShowSeparators(const Counts& counts);
    void SetShown(bool shown);

    GameEventsSave* _eventsSave = nullptr;
    Ref<CanvasGroup> _canvasGroup;
    std::vector<GameEventData*> _events;
    std::map<const ChallengeLevelEventData*, Ref<ChallengeCell>> _challengeCells;
    std::map<const TournamentEventData*, Ref<TournamentCell>> _tournamentCells;
    std::optional<ObjectPool<ChallengeCell>> _challengePool;
    std::optional<ObjectPool<TournamentCell>> _tournamentPool;
    bool _shown = false;
};

}  // namespace GameEvents::UI

#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "core/services/pools/object_pool_util.h"
#include "engine/localisation/localized_string.h"
#include "liveops/live_events/ui/event_cell_base.h"

class Canvas;
class Label;
class TournamentSave;
namespace Tournaments {
class TournamentData;
}

namespace GameEvents {
class TournamentEventData;
}

namespace GameEvents::UI {

class SparkleBurstUI;
class TournamentRewardCell;

/// The cell of a tournament event: the tournament's name, look and progress ("Match 2/3"), a row with the reward of
/// every match but the last, and the last match's reward, the best, shown large. Its reveal first draws the row in,
/// then holds the best reward up in the middle of the screen, turning, with its rarity, before putting it back and
/// pointing the hint hand at the cell. Its main button plays the next match: at once during the battle tutorial,
/// else through the pre-match screen.
class TournamentCell final : public EventCellBase {
public:
    /// The top prize starts to rise over the screen.
    static inline ::Event<> OnBestRewardRising;
    /// The top prize has landed in the middle of the screen.
    static inline ::Event<> OnBestRewardShown;

    Ref<LocalizedLabel> matchText;
    /// "Match {value1}/{value2}".
    LocalizedString matchString;
    ObjectPoolUtil::Builder<TournamentRewardCell> rewardCellTemplate;
    Ref<Object> rewardCellContainer;
    Ref<Object> bestRewardOutline;
    Ref<CanvasGroup> bestRewardGroup;
    Ref<SparkleBurstUI> bestRewardParticles;
    float bestRewShowScale = 6.7f;
    float rotationAmount = 3;
    /// Lifts the best reward over every other canvas while it is held up.
    Ref<Canvas> bestRewardCanvas;
    Ref<Label> bestRewardTitle;
    Ref<LocalizedLabel> rarityText;
    /// "{value} card!".
    LocalizedString bestRewLStr;
    Ref<CanvasGroup> rarityBadgeGroup;
    /// Where the rarity badge sits while the best reward is held up.
    Ref<Object> rarityBadgeShowPosition;

    ~TournamentCell() override;

    void Setup(GameEventsUI& screen, GameEventData& event) override;
    void UpdateUI(bool revealed, bool completed) override;
    int MatchIndex() const { return _matchIndex; }
    const std::vector<Ref<TournamentRewardCell>>& RewardCells() const { return _rewardCells; }

protected:
    void OnDestroy() override;
    void OnClick() override;
    Sequence AfterRevealAnimation() override;

private:
    void OnScreenHidden();
    TournamentRewardCell& RewardCell(size_t index);
    void PrepareShowcase();
    void EndShowcase();

    TournamentSave* _tournamentSave = nullptr;
    TournamentEventData* _tournamentEvent = nullptr;
    Tournaments::TournamentData* _tournament = nullptr;
    int _matchIndex = 0;
    std::vector<Ref<TournamentRewardCell>> _rewardCells;
    glm::vec3 _badgePosition{0}, _badgeScale{1};
    glm::vec3 _iconPosition{0}, _iconScale{1};
    glm::vec3 _burstPosition{0};
};

}  // namespace GameEvents::UI

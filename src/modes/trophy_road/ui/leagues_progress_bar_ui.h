#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/services/pools/object_pool_util.h"
#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"

class Image;
class Label;
class Object;
class Sprite;

namespace TrophyRoad::UI {

class LeagueContentUI;

/// One mark on the trophy bar: a league's start (with its icon) or a tier, with its trophy count. Its height is its
/// local height in the bar, whose pivot is at its foot.
class TierIndicatorUI : public Component {
public:
    Ref<Label> trophiesText;
    Ref<Image> leagueImage;
    /// The label's plate; it hangs under the icon for a league, sits on the bar for a tier.
    Ref<Object> box;

    int Trophies() const { return _trophies; }
    float Y() const;
    void SetY(float y);
    /// A league mark shows its icon; a tier's mark has none.
    void Initialize(int trophies, const Sprite* leagueIcon);
    /// Hides the count while the player's marker covers it.
    void ShowCount(bool shown);
    /// Its height as a share of a bar `sizeY` tall, in [0, 1]; 0 for a bar of no height.
    float FillAmount(float sizeY) const;

private:
    int _trophies = 0;
};

/// The trophy bar beside the leagues: a mark for every league and tier at the height of its view, a fill that rises
/// with the player's trophies, and the player's marker with the count. Banking trophies animates fill, marker and
/// count and sends a volley of trophies up from the bottom of the screen. Built once by the screen, then refreshed.
class LeaguesProgressBarUI : public Component {
public:
    /// A volley of flying trophies starts.
    static inline Event<> OnTrophySpawn;
    /// A flying trophy reaches the bar.
    static inline Event<> OnTrophyCollected;

    /// Builds one mark inside the bar.
    std::function<TierIndicatorUI&(Object& bar)> tierIndicatorTemplate;
    Ref<Image> verticalBarFill;
    Ref<Object> playerIndicator;
    Ref<Label> playerIndicatorTrophiesText;
    /// Builds one flying trophy inside the volley's layer.
    ObjectPoolUtil::Builder<Image> trophyIconTemplate;
    Ref<Object> trophiesParticlesContainer;

    /// One league mark per section at its start line and one mark per tier view at its height, in that order.
    void Initialize(const std::vector<LeagueContentUI*>& leagues);
    /// Puts fill and marker at `playerTrophies` at once.
    void Refresh(int playerTrophies);
    /// Climbs from the shown count to `playerTrophies` after a short pause, and sends the volley.
    void TweenToTrophies(int playerTrophies);
    void SetPlayerIndicator(int trophies, float y);
    /// Local height in the bar and fill for a trophy count, between the marks that bracket it; past the last mark, the
    /// last mark's height and a full bar.
    std::pair<float, float> Calculate(int trophies) const;

    Object* PlayerIndicator() const { return playerIndicator.Get(); }
    const std::vector<Ref<TierIndicatorUI>>& Indicators() const { return _indicators; }
    int CurrentTrophies() const { return _currentTrophies; }

private:
    void OnDestroy() override;
    TierIndicatorUI& AddIndicator(std::string name, float worldY, int trophies, const Sprite* icon);
    float BarHeight() const;
    /// The marks whose counts the player's marker and count would cover step aside while it is there.
    void ClearMarksUnderMarker();
    Routine FlyTrophies();

    std::vector<Ref<TierIndicatorUI>> _indicators;
    std::optional<ObjectPool<Image>> _particlePool;
    int _currentTrophies = 0;
    Tween _fill, _marker, _count;
};

}  // namespace TrophyRoad::UI

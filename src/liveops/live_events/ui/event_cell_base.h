#pragma once

#include "engine/events/event.h"
#include "engine/localisation/localized_string.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"

class Button;
class CanvasGroup;
class Image;
class LocalizedLabel;
class Object;
namespace TrophyRoad::UI {
class RewardIconUI;
}

namespace GameEvents {
class GameEventData;
}

namespace GameEvents::UI {

class GameEventsUI;

/// One live event's cell on the events screen. A new cell hides its title behind an unlock button; pressing that
/// reveals the event (pays its reveal currency and starts a temporary one's countdown), fades the title in and plays
/// the kind's own after-reveal animation. The main button then runs the event's content until the event completes.
/// A cell is set up again on every refresh and shows what changed since it last showed.
class EventCellBase : public Component {
public:
    /// A cell has just been revealed by the player.
    static inline ::Event<> OnRevealed;

    float revealTime = 0.5f;
    Ref<LocalizedLabel> titleText;
    /// Fades the title.
    Ref<CanvasGroup> titleGroup;
    Ref<LocalizedLabel> typeText;
    Ref<TrophyRoad::UI::RewardIconUI> bestRewardIcon;
    Ref<Object> completedMark;
    Ref<Button> unlockButton;
    /// The unlock button's caption: `revealString` with the reveal's amount as its variable.
    Ref<LocalizedLabel> revealText;
    LocalizedString revealString;
    /// The cover over a cell not yet revealed, which holds the unlock button.
    Ref<CanvasGroup> unlockGroup;
    Ref<Button> mainButton;
    Ref<Image> backgroundImage;
    Ref<Image> backgroundOverlay;
    Ref<CanvasGroup> infoGroup;

    ~EventCellBase() override;

    GameEventData* Event() const { return _event; }

    virtual void Setup(GameEventsUI& screen, GameEventData& event);
    virtual void UpdateUI(bool revealed, bool completed);
    /// Makes the cell show its completed state when its temporary event expires while the screen is up.
    void ListenForCompletion();

protected:
    void Awake() override;
    void OnDestroy() override;

    virtual void OnClick() = 0;
    virtual Sequence AfterRevealAnimation() = 0;

    GameEventsUI* Screen() const { return _screen; }
    Sequence& RunningSequence() { return _sequence; }

private:
    void Reveal();
    void ShowUnlock(bool shown);
    void OnEventCompleted(const GameEventData& event);

    GameEventsUI* _screen = nullptr;
    GameEventData* _event = nullptr;
    Sequence _sequence;
    bool _revealedShown = false;
    bool _completedShown = false;
};

}  // namespace GameEvents::UI

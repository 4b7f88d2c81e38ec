#pragma once

#include <functional>

#include "engine/events/event.h"

#include "core/saves/long_date_time.h"
#include "core/saves/s_dictionary.h"
#include "core/saves/save_data.h"
#include "core/saves/save_scriptable.h"

namespace GameEvents {
class GameEventData;
}

/// The live events' section ("GameEvents.dat"): one entry per unlocked event, which goes from unlocked to revealed
/// (a temporary one then counts down) to completed and never back. Invalid transitions log a warning and change
/// nothing. No migration steps.
class GameEventsSave final : public SaveData {
public:
    struct EventSave {
        bool isCompleted = false;
        bool isRevealed = false;
        /// Zero until a temporary event is revealed.
        LongDateTime expirationTime;
        void Fields(Archive& archive) {
            archive("isCompleted", isCompleted);
            archive("isRevealed", isRevealed);
            archive("expirationTime", expirationTime);
        }
    };

    using EventRef = SaveScriptable<GameEvents::GameEventData>;

    static inline SectionLinks<GameEventsSave, 0> links;

    static inline Event<const GameEvents::GameEventData&> OnEventUnlocked;
    static inline Event<const GameEvents::GameEventData&> OnEventCompleted;

    SDictionary<EventRef, EventSave> unlockedEvents;

    bool HasUnlockedEvents() const { return !unlockedEvents.Empty(); }
    /// Some unlocked event is not completed.
    bool HasUnlockedAndActiveEvents() const;
    bool IsUnlocked(const GameEvents::GameEventData& event) const;
    bool IsCompleted(const GameEvents::GameEventData& event) const;
    bool IsRevealed(const GameEvents::GameEventData& event) const;
    /// A revealed temporary event whose time has come (UTC).
    bool IsExpired(const GameEvents::GameEventData& event) const;

    void UnlockEvent(const GameEvents::GameEventData& event);
    /// Starts a temporary event's countdown, again on a second reveal.
    void RevealEvent(const GameEvents::GameEventData& event);
    void CompleteEvent(const GameEvents::GameEventData& event);

    std::vector<Step> UpdateFunctions() override { return {}; }
    void Init() override;
    /// Drops the events that no longer exist or report themselves null (their content is gone).
    void Start() override;
    void Fields(Archive& archive) override;

private:
    const EventSave* Find(const GameEvents::GameEventData& event) const;
    EventSave* Find(const GameEvents::GameEventData& event);
};

#pragma once

#include <functional>

#include "core/saves/long_date_time.h"
#include "core/saves/s_dictionary.h"
#include "core/saves/save_data.h"
#include "core/saves/save_scriptable.h"

namespace GameEvents {
class GameEventData;
}

/// The live events' section ("GameEvents.dat"): one entry per unlocked event. No migration steps.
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

    struct Links : SectionLinks<GameEventsSave, 0> {
        /// Whether an existing event reports itself null; without it every existing event is kept.
        std::function<bool(const EventRef& event)> eventIsNull;
    };
    static inline Links links;

    SDictionary<EventRef, EventSave> unlockedEvents;

    std::vector<Step> UpdateFunctions() override { return {}; }
    void Init() override;
    /// Drops the events that no longer exist or report themselves null.
    void Start() override;
    void Fields(Archive& archive) override;
};

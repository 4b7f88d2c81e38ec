/*
 * Tracks live events in a dictionary keyed by a saveable reference to the event's data. Per-event
 * queries and the reveal and complete steps go through Find(), where a missing entry means the
 * event is not unlocked. UnlockEvent() creates that entry, so it has to come before the other two
 * steps. Each successful step marks the section dirty, and Start() prunes loaded entries and
 * bounds their times before the linked start hook runs.
 */
#include "core/saves/sections/game_events_save.h"

#include <algorithm>
#include <chrono>
#include <climits>

#include "engine/time/time.h"
#include "liveops/analytics/sdk_events.h"
#include "liveops/live_events/game_event_data.h"
#include "platform/log.h"

void GameEventsSave::Init() {
    version = 0;
    if (links.init) links.init(*this);
}

void GameEventsSave::Start() {
    // An event whose content is gone (no tournament or mini-game to play) is dropped as well.
    unlockedEvents.RemoveIf([this](const EventRef& event, const EventSave&) {
        // The order matters: IsNull() is asked only of a reference that passed Dangles(), so
        // Value() is not dereferenced for an event that is gone.
        return event.Dangles(*this, "unlockedEvents") || event.Value()->IsNull();
    });
    for (auto& [event, saved] : unlockedEvents) {
        const GameEvents::GameEventData* data = event.Value();
        KeepInRange("expirationTime of " + (data ? data->AssetName() : event.g), saved.expirationTime.value, 0,
                    INT64_MAX);
    }
    // Runs last, so the linked hook meets the entries already pruned and bounded.
    if (links.start) links.start(*this);
}

void GameEventsSave::Fields(Archive& archive) {
    SaveData::Fields(archive);
    archive("unlockedEvents", unlockedEvents);
}

const GameEventsSave::EventSave* GameEventsSave::Find(const GameEvents::GameEventData& event) const {
    return unlockedEvents.TryGet(event.GetSave<GameEvents::GameEventData>());
}

// The pointer leads into the dictionary itself: writes through it change the saved entry, so
// callers follow them with SetDirty().
GameEventsSave::EventSave* GameEventsSave::Find(const GameEvents::GameEventData& event) {
    return unlockedEvents.TryGet(event.GetSave<GameEvents::GameEventData>());
}

bool GameEventsSave::HasUnlockedAndActiveEvents() const {
    // False for an empty dictionary. Expiry is not considered, so an expired event that was not
    // completed still counts.
    return std::any_of(unlockedEvents.begin(), unlockedEvents.end(),
                       [](const auto& entry) { return !entry.second.isCompleted; });
}

bool GameEventsSave::IsUnlocked(const GameEvents::GameEventData& event) const { return Find(event) != nullptr; }

bool GameEventsSave::IsCompleted(const GameEvents::GameEventData& event) const {
    const EventSave* save = Find(event);
    return save && save->isCompleted;
}

bool GameEventsSave::IsRevealed(const GameEvents::GameEventData& event) const {
    const EventSave* save = Find(event);
    return save && save->isRevealed;
}

bool GameEventsSave::IsExpired(const GameEvents::GameEventData& event) const {
    const EventSave* save = Find(event);
    // The isRevealed test is needed because expirationTime is still zero before the reveal;
    // without it, a temporary event would count as expired from the moment it is unlocked.
    return save && event.IsTemporary() && save->isRevealed &&
           LongDateTime::FromUtc(Time::UtcNow()) >= save->expirationTime;
}

void GameEventsSave::UnlockEvent(const GameEvents::GameEventData& event) {
    if (IsUnlocked(event)) {
        Log::Warning("Event {} already unlocked", event.AssetName());
        return;
    }
    unlockedEvents.Add(event.GetSave<GameEvents::GameEventData>(), {});
    // Raised after the entry is added, so a listener that asks IsUnlocked() already gets true.
    OnEventUnlocked.Raise(event);
    SetDirty();
}

void GameEventsSave::RevealEvent(const GameEvents::GameEventData& event) {
    EventSave* save = Find(event);
    if (!save) {
        Log::Warning("GameEvent {} is not unlocked!", event.AssetName());
        return;
    }
    save->isRevealed = true;
    if (event.IsTemporary()) {
        // Counting minutes in a double keeps fractions: 1.5 minutes becomes 90 seconds when cast
        // to the clock's unit.
        const auto duration = std::chrono::duration<double, std::ratio<60>>(event.DurationInMinutes());
        save->expirationTime =
            LongDateTime::FromUtc(Time::UtcNow() + std::chrono::duration_cast<UtcTime::duration>(duration));
    }
    SDKEvents::EventStarted(event);
    SetDirty();
}

void GameEventsSave::CompleteEvent(const GameEvents::GameEventData& event) {
    EventSave* save = Find(event);
    if (!save) {
        Log::Warning("GameEvent {} is not unlocked!", event.AssetName());
        return;
    }
    // Stops a repeated call before the analytics call and OnEventCompleted, so both happen once
    // per entry.
    if (save->isCompleted) {
        Log::Warning("GameEvent {} is already completed!", event.AssetName());
        return;
    }
    save->isCompleted = true;
    SDKEvents::EventCompleted(event);
    OnEventCompleted.Raise(event);
    SetDirty();
}

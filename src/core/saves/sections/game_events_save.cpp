#include "core/saves/sections/game_events_save.h"

void GameEventsSave::Init() {
    version = 0;
    if (links.init) links.init(*this);
}

void GameEventsSave::Start() {
    unlockedEvents.RemoveIf([](const EventRef& event, const EventSave&) {
        return event.IsNull() || (links.eventIsNull && links.eventIsNull(event));
    });
    if (links.start) links.start(*this);
}

void GameEventsSave::Fields(Archive& archive) {
    SaveData::Fields(archive);
    archive("unlockedEvents", unlockedEvents);
}

/*
 * Assembles the live events part of the scene: one root object with the manager, a child with the
 * sound player and its three clips, and then the events screen, which is handed back to the
 * caller.
 */
#include "liveops/live_events/live_events_view.h"

#include "core/services/audio/audio_data.h"
#include "engine/data/resources.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "liveops/live_events/game_events_manager.h"
#include "liveops/live_events/live_events_audio_player.h"
#include "liveops/live_events/ui/game_events_ui_view.h"

namespace GameEvents {

namespace {

// Short name for the lookup of a clip by its authored name.
constexpr auto Sound = &Audio::Data::AudioData::Named;

}  // namespace

UI::GameEventsUI& BuildLiveEvents(Scene& scene) {
    Object& root = scene.CreateObject("Live Events");
    root.Add<GameEventsManager>();
    auto& sounds = root.AddChild("Live event sounds").Add<LiveEventsAudioPlayer>();
    sounds.revealAudio = Sound("EventReveal");
    sounds.bestRewardRiseAudio = Sound("HitRiser");
    sounds.bestRewardShownAudio = Sound("Fanfare");
    return UI::BuildGameEventsUI(scene);
}

}  // namespace GameEvents

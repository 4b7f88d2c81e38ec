/*
 * Assembles the trophy road in a scene: a root object carries the manager, with the sounds and the
 * tutorial as children, while the screen is built by its own function.
 */
#include "modes/trophy_road/trophy_road_view.h"

#include "core/services/audio/audio_data.h"
#include "engine/data/resources.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "modes/trophy_road/trophy_road_audio_player.h"
#include "modes/trophy_road/trophy_road_manager.h"
#include "modes/trophy_road/trophy_road_tutorial.h"
#include "modes/trophy_road/ui/trophy_road_ui.h"
#include "modes/trophy_road/ui/trophy_road_ui_view.h"

namespace TrophyRoad {

namespace {

constexpr auto Sound = &Audio::Data::AudioData::Named;

}  // namespace

void BuildTrophyRoad(Scene& scene) {
    Object& root = scene.CreateObject("Trophy Road");
    root.Add<TrophyRoadManager>();
    auto& sounds = root.AddChild("Trophy road sounds").Add<TrophyRoadAudioPlayer>();
    sounds.trophySpawnAudio = Sound("PackWhoosh");
    sounds.trophyCollectAudio = Sound("XpTick");
    UI::TrophyRoadUI& road = UI::BuildTrophyRoadUI(scene);
    // The screen has to be built before this line, because the tutorial's play button is the
    // next-match button that it creates.
    root.AddChild("Trophy Road Tutorial").Add<TrophyRoadTutorial>().playButton = road.nextMatchBtn;
}

}  // namespace TrophyRoad

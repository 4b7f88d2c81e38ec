/*
 * Binds two events of the leagues progress bar to this player's sounds when the component wakes.
 */
#include "modes/trophy_road/trophy_road_audio_player.h"

#include "modes/trophy_road/ui/leagues_progress_bar_ui.h"

namespace TrophyRoad {

void TrophyRoadAudioPlayer::Awake() {
    PlayOn(UI::LeaguesProgressBarUI::OnTrophySpawn, trophySpawnAudio);
    PlayOn(UI::LeaguesProgressBarUI::OnTrophyCollected, trophyCollectAudio);
}

}  // namespace TrophyRoad

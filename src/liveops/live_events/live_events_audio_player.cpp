/*
 * Ties three static events of the event cells to the clips held in its fields, so the cells need
 * no reference to this player.
 */
#include "liveops/live_events/live_events_audio_player.h"

#include "liveops/live_events/ui/event_cell_base.h"
#include "liveops/live_events/ui/tournament_cell.h"

namespace GameEvents {

void LiveEventsAudioPlayer::Awake() {
    PlayOn(UI::EventCellBase::OnRevealed, revealAudio);
    PlayOn(UI::TournamentCell::OnBestRewardRising, bestRewardRiseAudio);
    PlayOn(UI::TournamentCell::OnBestRewardShown, bestRewardShownAudio);
}

}  // namespace GameEvents

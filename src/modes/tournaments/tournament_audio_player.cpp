/*
 * Ties three static screen events to their clips on waking, so raising an event is enough to play
 * its sound.
 */
#include "modes/tournaments/tournament_audio_player.h"

#include "modes/tournaments/pvp/pvp_ui.h"
#include "modes/tournaments/tournament_preview_card.h"

void TournamentAudioPlayer::Awake() {
    PlayOn(PVP::UI::PvpUI::OnShow, searchAudio);
    PlayOn(PVP::UI::PvpUI::OnOpponentFound, opponentFoundAudio);
    PlayOn(Tournaments::TournamentPreviewCard::OnEquipChanged, deckCardAudio);
}

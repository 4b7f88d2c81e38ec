/*
 * Ties the type name "TournamentData" to its class through one registration call.
 */
#include "modes/tournaments/tournament_types.h"

#include "modes/tournaments/tournament_data.h"

void RegisterTournamentTypes() { Types::Register<Tournaments::TournamentData>("TournamentData"); }

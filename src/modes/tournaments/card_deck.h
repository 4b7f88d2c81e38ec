#pragma once

#include "core/saves/sections/tournament_save.h"

namespace Tournaments {

/// The player's one battle deck, saved inside the tournament section.
using CardDeck = CardDeckSave;

/// The player's deck, in the tournament section the collection rules work on: the save store's, or a tool's.
CardDeck& PlayerDeck();

}  // namespace Tournaments

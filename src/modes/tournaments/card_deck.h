#pragma once

#include "core/saves/sections/tournament_save.h"

namespace Tournaments {

/// The player's one battle deck, saved inside the tournament section.
using CardDeck = CardDeckSave;

}  // namespace Tournaments

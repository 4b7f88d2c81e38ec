#pragma once

/// Lets the designers' debug switches act on the save sections: starting cards, the gold pack, no ads, a forced
/// mini-game and the unlock-everything button. Call once at start-up, before the main scene applies the switches.
void LinkDebugSwitches();

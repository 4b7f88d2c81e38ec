#pragma once

class Object;

/// Builds the home screen's top bar on a canvas of its own at `sortingOrder`: the band, the level bar and the
/// Money and Gems counters with their plus buttons, each shown while the home shop is the state. The right end is
/// left to the screen's settings button. Call it while a scene is built, after the home shop.
void MakeHomeTopBar(Object& parent, int sortingOrder);

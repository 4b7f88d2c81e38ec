#pragma once

/// The step that brings a trophy-road or tournament section of an older game up to the pack-pool progression: the
/// card rewards it had already paid go into the collection, and every card waiting in the album is sleeved, each
/// completed binder page opening the current pool's super pack as the album would have. Links the two sections'
/// step at start-up, before the store loads.
void LinkPackPoolsProgression();

#pragma once

/// Connects the live events to the popups that announce them and the mini-games to the events' challenge levels.
void LinkLiveEvents();

#pragma once

/// Connects the live events to the popups that announce them and lead to the events view, and the mini-games to the
/// events' challenge levels.
void LinkLiveEvents();

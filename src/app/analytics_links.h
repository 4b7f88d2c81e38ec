#pragma once

/// Sends the events that the core and the collection report through their hooks (the main scene's start, a level
/// reached, a set opened) to the analytics catalogue. Call once at start-up, after the economy is linked.
void LinkAnalytics();

#pragma once

class Object;
namespace UI::ProgressionMap {
class ProgressionMapUI;
}

/// Builds the progression map over the whole screen, on a canvas of its own at `sortingOrder`: a night sky that
/// scrolls from the first pack pool at the bottom to the last at the top, one section per pool of every set with
/// its checkpoint card and a slot per hit, the dotted path between them, a back button and the preview card of
/// the hit animation. Call it while a scene is built, after the catalogue is loaded.
UI::ProgressionMap::ProgressionMapUI& MakeProgressionMapUI(Object& parent, int sortingOrder);

#pragma once

class Object;
namespace PackInfo {
class PackInfoUI;
}
namespace UI {
class MissingCardInfoUI;
}

/// Build the two information popups, each on a canvas of its own at `sortingOrder` over the whole screen, with a
/// backdrop that swallows touches. Call them while a scene is built.
PackInfo::PackInfoUI& MakePackInfoUI(Object& parent, int sortingOrder);
UI::MissingCardInfoUI& MakeMissingCardInfoUI(Object& parent, int sortingOrder);

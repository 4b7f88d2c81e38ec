#pragma once

class Object;
class PopupUI;

/// Builds the popup window under `parent` from the kit: a dimming backdrop that swallows touches, and a panel with
/// a title ribbon, then in one centred column the subtitle, picture, icon row, progress bar, reward, challenge
/// preview, main button and no-thanks button, with the countdown on the panel's corner. Every module sits on the
/// returned window's object; the window starts hidden.
PopupUI& BuildPopupWindow(Object& parent);

#pragma once

class Scene;

/// Every popup kind, the tab bar, the settings overlay, the transitions and the hint hand on one screen, each
/// opened by a button with sample data: the place to judge them in every language. Its "BackButton" is left for
/// the caller to wire.
void BuildPopupGallery(Scene& scene);

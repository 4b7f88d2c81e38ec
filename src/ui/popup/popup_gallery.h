#pragma once

class Scene;

/// Every popup kind, the tab bar, the transitions and the hint hand on one screen, each opened by a button with
/// sample data: the place to judge them in every language. `back` is the name of the button that leaves.
void BuildPopupGallery(Scene& scene);

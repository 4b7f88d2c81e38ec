#pragma once

class Scene;

/// Every piece of the UI kit on one screen, and a popup over a dimmed board that its "Popup" button opens and its
/// "Close" and "Claim" buttons shut: the place to judge the kit's look and feel as a whole.
namespace Kit {

void BuildKitGallery(Scene& scene);

}  // namespace Kit

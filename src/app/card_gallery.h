#pragma once

class Scene;

/// Every card view on one screen, over cards of the catalogue's first set and a collection of its own: the rarities
/// from common to promo, a shiny, a tilted parallax card, an evolved card breaking its frame, jigsaw quarters, a greyed
/// and an outlined card, the flat card of canvases, and buttons that play an upgrade's count-up and an evolution.
/// The place to judge the cards as a player sees them.
void BuildCardGallery(Scene& scene);

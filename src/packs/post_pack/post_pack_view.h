#pragma once

class Scene;

/// Builds what follows a pack on screen: the gift overlay (a pack model that pops in and wobbles in front of the
/// camera, over a dimmed backdrop, with its title and open button) and the next-pack offer panel (buy with Money, a
/// free pack for a video, or next). Call it while the scene is built.
void BuildPostPackScreens(Scene& scene);

#pragma once

class Scene;

/// The boot scene: the managers that live for the whole run (guid registry, card database, save store, art preloader,
/// ads service) and the loading screen, which enters the main scene once the connectivity probe and the art preload
/// are done.
void BuildBootScene(Scene& scene);

#pragma once

class BinderState;
class Scene;

/// Builds the album into a scene around (900, 0, 0): the room, the binder with its cover, pages and rings, the
/// hidden 2D sleeve set-up, the album state with its camera pose "Binder", and the album's screen (its buttons,
/// page bar, hint and set celebration) with its sound player. The scene must hold a `CameraManager` and a
/// `GameStateManager`, woken first; call it while the scene is built.
BinderState& BuildAlbum(Scene& scene);

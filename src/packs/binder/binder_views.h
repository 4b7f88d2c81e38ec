#pragma once

#include <functional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

class BinderPage;
class BinderProgressBarUI;
class BinderTutorial;
class BinderUI;
class Object;
class Scene;

/// The pieces of the album's look, built by the album's builder.
namespace BinderViews {

/// A page's measures in its sheet's frame: x from the hinge to the right, y up, facing -z.
namespace PageShape {
inline constexpr float Width = 23.4f;
inline constexpr float Height = 36;
inline constexpr float Gutter = 1.3f;
inline constexpr float ColumnPitch = 7.3f;
inline constexpr float RowPitch = 9.8f;
inline constexpr float TopRowY = 10.2f;
inline constexpr glm::vec2 SleeveSize{7.1f, 9.5f};
}  // namespace PageShape

/// The rotation that lays a page's hinge frame on the binder: its x runs up the rings, its y towards the player.
glm::quat HingeFrame();

/// Builds a page of nine sleeves, whole, under a given parent, with its bend animation and completion glow; its
/// shapes and finishes are made once and shared by every page it builds.
std::function<BinderPage&(Object& parent)> BinderPagePrefab();

struct AlbumScreen {
    BinderUI* ui = nullptr;
    BinderProgressBarUI* bar = nullptr;
    BinderTutorial* tutorial = nullptr;
};

/// The album's screen canvas: the open, next and back buttons, the page bar and title, the sleeve hint and the
/// set-completed panel; `celebration` is where the 3D fireworks go, in front of the camera.
AlbumScreen BuildAlbumScreen(Scene& scene, Object& celebration);

}  // namespace BinderViews

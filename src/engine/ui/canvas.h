#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/component.h"

/// The root of a tree of UI objects, or a nested layer of one. A screen canvas lays out a 1080 x 2340 reference
/// canvas scaled to fit the screen: its world units are screen pixels, and its rectangle grows past the reference
/// in whichever direction the screen is longer. A world canvas is a rectangle placed in 3D.
///
/// A nested canvas with `overrideSorting` draws, and is hit, at its own `sortingOrder` among the root canvases.
/// A disabled canvas is neither drawn nor touched; the logic of its objects goes on.
class Canvas : public Component {
public:
    enum class Mode { Screen, World };

    static constexpr glm::vec2 ReferenceResolution{1080, 2340};

    Mode mode = Mode::Screen;
    int sortingOrder = 0;
    bool overrideSorting = false;

    /// Screen pixels per reference pixel.
    float ScaleFactor() const;
    /// The canvas's size in reference pixels.
    glm::vec2 Size() const;
    /// Whether this canvas starts a layer of its own: a root, or a nested canvas that overrides sorting.
    bool IsLayer() const;
    int EffectiveOrder() const;

    /// Fits a screen canvas to the screen as it is now.
    void FitToScreen();

    /// The enabled canvases that start layers, in drawing order (lowest order first; ties by creation).
    static std::vector<Canvas*> Layers();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static inline std::vector<Canvas*> _enabled;
};

/// Fades, and stops the touching of, a whole subtree: its alpha multiplies those above it; `interactable` false
/// makes buttons below it unresponsive; `blocksRaycasts` false lets the pointer pass through.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

/// Clips what is below it to its rectangle, for drawing and for the pointer (scroll views).
class RectMask : public Component {};

/// The alpha, interactability and ray blocking that the groups above an object add up to.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};
GroupState GroupStateOf(const Object& object);

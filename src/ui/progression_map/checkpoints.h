#pragma once

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class Image;
class LocalizedLabel;
class Object;
class PackPool;

namespace UI::ProgressionMap {

/// A pack pool's main checkpoint on the progression map: the pool's checkpoint card and its pack's name, locked
/// and shadowed until the player reaches the pool, glowing once reached.
class CheckPointUI : public Component {
public:
    Ref<Object> lockedUI;
    Ref<Object> shadow;
    Ref<Object> glow;
    Ref<Image> borderImage;
    Ref<Image> backgroundImage;
    Ref<LocalizedLabel> labelText;
    glm::vec4 defaultColor{1};
    /// Not used: a reached main checkpoint takes `currentColor`.
    glm::vec4 activeColor{1};
    glm::vec4 currentColor{1};

    void Initialize(const PackPool& pool);
    void Refresh(bool active);
    /// The reached pool has no animation of its own.
    void PlayReachAnimation() {}
};

/// One hit of a pack pool, on the map and on the home screen's pool bar: grey until found, coloured once found,
/// larger and glowing while it is the next one to find.
class ProgressionMapCardCheckpoint : public Component {
public:
    Ref<Image> borderImage;
    Ref<Object> defaultUI;
    Ref<Object> activeUI;
    Ref<Object> shadow;
    Ref<Object> glow;
    glm::vec4 defaultColor{1};
    glm::vec4 activeColor{1};
    glm::vec4 currentColor{1};

    void Refresh(bool active, bool current);
};

}  // namespace UI::ProgressionMap

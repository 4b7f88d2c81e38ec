#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"

class Image;
class Object;

namespace UI::ProgressionMap {

/// The dotted curve that joins the map's checkpoints, bottom to top. Dots are made once, from the laid-out
/// checkpoint positions, along a Catmull-Rom spline; each segment's dots are kept under the key of the checkpoint
/// it leads to, so the path can light up to the player's place. Dots are never dimmed again once lit.
class ProgressionMapPathUI : public Component {
public:
    struct CheckpointData {
        std::string key;
        glm::vec2 position{0};
    };

    std::vector<CheckpointData> checkpoints;
    /// The dots' parent.
    Ref<Object> container;
    /// Builds one dot under the container.
    std::function<Image&(Object& container)> dotPrefab;
    glm::vec4 lightColor{1};
    float start = 0;
    float end = 1;
    /// The distance between dots.
    float spacing = 50;

    void GenerateDots();
    /// Lights every segment up to and including the one that ends at `currentCheckpoint`.
    void Refresh(const std::string& currentCheckpoint);
    /// Lights the dots of the segment that ends at `currentCheckpoint` one after another.
    Sequence LightUpAnimation(const std::string& currentCheckpoint);
    void DestroyDots();

    static glm::vec2 CatmullRom(glm::vec2 p0, glm::vec2 p1, glm::vec2 p2, glm::vec2 p3, float t);
    const std::vector<Ref<Image>>* DotsOf(const std::string& key) const;

private:
    Image& PlaceDot(glm::vec2 position);

    std::map<std::string, std::vector<Ref<Image>>> _dotsByTarget;
};

}  // namespace UI::ProgressionMap

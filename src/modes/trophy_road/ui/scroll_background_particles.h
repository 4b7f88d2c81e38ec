#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class Object;
class ScrollRect;

namespace TrophyRoad::UI {

/// A layer of tiles that travels with the scroll view's content and wraps around, so a few tiles seem to fill the
/// whole road: enough to cover the view and one more, each moved past the far end as it leaves the near one. Builds
/// its tiles when it starts and places them every frame.
class ScrollBackgroundParticles : public Component {
public:
    Ref<ScrollRect> scrollRect;
    /// Builds one tile under the layer; its rectangle's height (times its vertical scale) is the tile's step.
    std::function<Object&(Object& parent)> particleTemplate;

    const std::vector<Ref<Object>>& Tiles() const { return _particleInstances; }
    /// Where tile `index` of `count` stands when the content is at `contentY`: its step upwards, wrapped.
    static float TileY(int index, int count, float tileHeight, float viewHeight, float contentY);

protected:
    void Start() override;
    void Update() override;

private:
    Ref<Object> _contentRectTransform;
    float _scrollHeight = 0;
    float _particleSystemHeight = 0;
    std::vector<Ref<Object>> _particleInstances;
};

}  // namespace TrophyRoad::UI

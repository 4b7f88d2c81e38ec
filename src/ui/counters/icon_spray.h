#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <optional>

#include "core/services/pools/object_pool.h"
#include "core/services/pools/object_pool_util.h"
#include "engine/tweens/tween.h"

class Image;
class Object;
class Sprite;

/// The spray of icons that flies a gain to its counter: each icon pops out of the gain's screen point, scatters,
/// waits its turn and dives onto the counter. Shared by the currency counters and the level bar. Icons come from a
/// pool under the owner and go back on landing, so at most `count` images exist per spray.
class IconSpray {
public:
    struct Flight {
        /// Where the gain happened, in screen pixels.
        glm::vec2 from{0};
        /// Where the icons land, in world units of the counter's canvas.
        glm::vec3 to{0};
        /// The gain: `multiplier` icons per unit, between 1 and 15 units.
        int delta = 1;
        int multiplier = 1;
        /// The scatter's radius as a fraction of the screen's height.
        float range = 0.1f;
        const Sprite* sprite = nullptr;
        /// The icons' local scale; the template's when absent.
        std::optional<glm::vec3> scale;
        /// Called as icon `index` of `count` lands, before it goes back to the pool.
        std::function<void(int index, int count)> onLanded;
        /// Called 1.9 s after the last icon took off.
        std::function<void()> onFinished;
    };

    static int IconCount(int delta, int multiplier);
    /// Where the main camera shows a world position, in screen pixels; the origin without a camera.
    static glm::vec2 ScreenPointOf(glm::vec3 world);

    IconSpray(ObjectPoolUtil::Builder<Image> iconTemplate, Object& container);

    /// Starts the spray; the returned sequence spawns the icons.
    Sequence Fly(Flight flight);

private:
    void Launch(const Flight& flight, int index, int count);

    ObjectPool<Image> _pool;
    glm::vec3 _templateScale{1};
};

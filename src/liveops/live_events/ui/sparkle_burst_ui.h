#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"

class Image;

namespace GameEvents::UI {

/// A burst of sparkles and a turn of light rays behind a revealed reward, drawn on the screen's canvas. The same
/// sparkles fly each time, so a replay looks the same; `Play` restarts a burst that is still flying.
class SparkleBurstUI final : public Component {
public:
    std::vector<Ref<Image>> sparkles;
    Ref<Image> rays;
    float distance = 520;
    float duration = 1.2f;

    void Play();

protected:
    void Awake() override;

private:
    void Reset();

    Sequence _sequence;
};

}  // namespace GameEvents::UI

#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "ui/kit/anchor.h"

class Label;
class Object;

namespace Kit {

enum class BarColour { Green, Cyan, Gold };

/// A glossy fill in a dark track with an outlined label over both. The fill keeps its round ends: below the
/// smallest round fill it hides rather than squashes.
class ProgressBar : public Component {
public:
    Ref<Object> fill;
    Ref<Label> label;
    /// Room between the track's edge and the fill.
    float inset = 8;
    /// How much of the track's left end something else covers, such as the level's star: any progress at all fills
    /// it and shows past it.
    float coveredLeft = 0;

    float Progress() const { return _progress; }
    /// Shows a fraction, clamped to 0..1, of the track filled.
    void SetProgress(float fraction);
    void SetText(std::string text);

private:
    float _progress = 0;
};

/// A progress bar of `size` (its height sets the label's size) placed in `parent`.
ProgressBar& Bar(Object& parent, std::string name, BarColour colour, Anchor anchor, glm::vec2 size,
                 glm::vec2 offset = {0, 0});

}  // namespace Kit

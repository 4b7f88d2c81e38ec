#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "ui/kit/anchor.h"
#include "ui/kit/theme.h"

class Label;
class Object;

namespace Kit {

/// Display text: white, heavy, in the Ink outline and drop, at the size of its role. It lets the pointer through.
Label& DisplayText(Object& parent, std::string name, std::string text, Theme::Text role, Anchor anchor, glm::vec2 size,
                   glm::vec2 offset = {0, 0});
/// Display text that may take two lines or more, for a sentence such as a guide's instruction: it wraps between
/// words before it shrinks, so a long translation stays as large as the box allows.
Label& DisplayLines(Object& parent, std::string name, std::string text, Theme::Text role, Anchor anchor, glm::vec2 size,
                    glm::vec2 offset = {0, 0});
/// Text on cream: unoutlined, Ink for body and Wood's shade for captions.
Label& BodyText(Object& parent, std::string name, std::string text, Theme::Text role, Anchor anchor, glm::vec2 size,
                glm::vec2 offset = {0, 0});
/// A label that fills `parent`, for a control's caption.
Label& Caption(Object& parent, std::string text, Theme::Text role, glm::vec2 inset = {0, 0}, glm::vec2 offset = {0, 0});

/// Keeps labels that stand side by side, such as a row of buttons' captions or the names on a row of boxes, at one
/// text size: the largest at which each of them fits by itself. So a translation that takes two lines on one button
/// leaves its neighbour's single line no larger, and a short name does not read larger than its neighbours. Measured
/// again, after the frame's updates, whenever a text or a box changes; a label with no text takes no part.
class SharedTextSize : public Component {
public:
    std::vector<Ref<Label>> labels;

protected:
    void LateUpdate() override;

private:
    bool Unchanged() const;

    std::vector<std::string> _texts;  // the texts and boxes the size was chosen for
    std::vector<glm::vec2> _boxes;
    std::vector<float> _ownLargest;  // each label's own largest size
};

}  // namespace Kit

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

/// Auto-sized labels that stand side by side, such as the names on a row of boxes, kept at one size: the largest at
/// which each of them fits, so that a short name does not read larger than its neighbours. The size is chosen again
/// whenever one of the texts changes.
class TextSizeGroup : public Component {
public:
    std::vector<Ref<Label>> labels;

    void LateUpdate() override;

private:
    std::vector<std::string> _texts;  // the texts the size was chosen for
    std::vector<float> _ceilings;     // each label's own largest size
};

}  // namespace Kit

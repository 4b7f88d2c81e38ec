#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/scene/component.h"
#include "ui/kit/anchor.h"

class Image;
class Object;

namespace Kit {

/// Marks the padded inside of a panel, so that a ribbon given the inside can sit on the panel's rim.
class PanelBody : public Component {
public:
    /// The panel itself: its whole rectangle, rim and all.
    Object* frame = nullptr;
};

/// How a panel is built, in reference pixels.
namespace PanelShape {
inline constexpr float Rim = 26;    // wood around the cream
inline constexpr float Inset = 48;  // from the panel's edge to its body: the rim and room to breathe
inline constexpr float Lip = 16;    // the rim is deeper along the bottom
}  // namespace PanelShape

/// A cream panel in a wooden rim. Returns its body, the padded inside that content is placed in; the panel itself,
/// named `name`, is the body's parent.
Object& Panel(Object& parent, std::string name, Anchor anchor, glm::vec2 size, glm::vec2 offset = {0, 0});

/// A title ribbon across the top edge of `parent` (a panel's body sits it on the panel's rim). 0 width spans the
/// panel with its tails hanging over the sides.
Object& Ribbon(Object& parent, std::string title, float width = 0);

/// A small pink tag, such as "NEW" over a card.
Object& Banner(Object& parent, std::string name, std::string text, Anchor anchor, float width,
               glm::vec2 offset = {0, 0});

/// A sunken warm box on cream, for a panel's picture.
Object& Well(Object& parent, std::string name, Anchor anchor, glm::vec2 size, glm::vec2 offset = {0, 0});

/// Dims everything below it by 64% and swallows every touch that reaches it, over the whole of `parent`.
Object& Backdrop(Object& parent, std::string name = "Backdrop");

/// The night behind a full screen: deep violet quilted in faint diamonds, glowing behind the middle, and larger than
/// any phone's shape, so it covers each unstretched. It lets the pointer through.
Image& ScreenBackdrop(Object& parent, std::string name = "Backdrop");

/// Pops a panel in: from small to full size with an overshoot, in 250 ms; the backdrop (if any) fades in with it.
void PopIn(Object& panel, Object* backdrop = nullptr);

}  // namespace Kit

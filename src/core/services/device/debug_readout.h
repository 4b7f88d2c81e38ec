#pragma once

#include <glm/vec4.hpp>
#include <string>

#include "engine/scene/component.h"

class Label;

/// One line of debug text over everything else, as the frame-rate readouts show it: dark blue, from the upper left of
/// a box given in screen pixels from the top left of the screen, at a fiftieth of the screen's height in whole pixels.
/// It sits on a screen canvas of its own, which `Create` makes as a root object; whoever creates it destroys it.
class DebugReadout : public Component {
public:
    static DebugReadout& Create(std::string name);

    /// How far a readout at the left stands from the screen's edge.
    static constexpr float Margin = 20;

    /// The box of a readout line that starts `x` pixels from the left and is `width` wide: 150 pixels down from the
    /// top, and lower by as much height as the safe area leaves out, then `line` whole lines lower; a fiftieth of the
    /// screen's height high.
    static glm::vec4 LineBox(float x, float width, int line = 0);
    /// Shows `text` in `box` (x, y, width, height in screen pixels, y down from the top).
    void Show(glm::vec4 box, std::string text);
    const std::string& Text() const;
    /// The font size in screen pixels: the screen's height x 2 / 100, rounded down.
    static int FontPixels();

private:
    Label* _label = nullptr;
};

#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class Image;
class Label;
class Sprite;

namespace PackInfo {

/// One line of the pack information popup: a rarity's badge, a figure ("X3", "25%") and the rarity's name.
class PackInfoCell : public Component {
public:
    Ref<Image> icon;
    Ref<Label> infoTxt;
    Ref<Label> labelTxt;

    /// Fills the cell and shows it.
    void Setup(const Sprite* sprite, std::string text, std::string label);
};

}  // namespace PackInfo

#pragma once

#include <glm/glm.hpp>
#include <string>

#include "ui/kit/anchor.h"

class Image;
class Object;
class Sprite;

namespace Kit {

/// The kit's icon set, one baked sprite each, drawn in a 128-pixel square.
enum class Icon {
    Coin,
    Gem,
    Ticket,
    Trophy,
    Star,
    Gift,
    Lock,
    Plus,
    Close,
    Gear,
    Arrow,  // points right; mirror it for back
    Play,
    Video,
    Shop,
    Collections,
    Home,
    Battle,
    Ascension,
    Tide,
    Ember,
    Spark,
    Leaf,
    Shade,
    Frost,
};

/// The sprite of an icon; null, with an error logged, when its picture was not baked.
const Sprite* SpriteOf(Icon icon);
/// An icon image of `size` (a square side) placed in `parent`; it lets the pointer through.
Image& IconImage(Object& parent, Icon icon, Anchor anchor, float size, glm::vec2 offset = {0, 0});

/// A stretched image of a kit sprite ("panel", "track"), nine-sliced when the sprite has a border.
Image& SpriteImage(Object& parent, std::string name, const std::string& sprite, Anchor anchor, glm::vec2 size,
                   glm::vec2 offset = {0, 0});
/// A picture from the baked art ("images/stage/rays"), stretched over its rectangle; it lets the pointer through.
Image& Picture(Object& parent, std::string name, const std::string& path, Anchor anchor, glm::vec2 size,
               glm::vec2 offset = {0, 0});
/// A flat rectangle of one colour.
Image& Fill(Object& parent, std::string name, glm::vec4 colour, Anchor anchor, glm::vec2 size,
            glm::vec2 offset = {0, 0});

}  // namespace Kit

/*
 * Turns icon values, sprite paths and colours into image objects under a parent. The builders
 * share one route: Rect creates the placed object, an Image is added to it, and its sprite or
 * colour is set. They all let the pointer through, so a caller that wants touches switches
 * raycastTarget back on through the returned reference, as the slider's track does.
 */
#include "ui/kit/icons.h"

#include "engine/scene/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace Kit {

namespace {

// The name serves twice: as the tail of the sprite's path and as part of the object's name, which
// callers may look up by path. Changing one affects both.
const char* NameOf(Icon icon) {
    switch (icon) {
        case Icon::Coin: return "coin";
        case Icon::Gem: return "gem";
        case Icon::Ticket: return "ticket";
        case Icon::Trophy: return "trophy";
        case Icon::Star: return "star";
        case Icon::Gift: return "gift";
        case Icon::Lock: return "lock";
        case Icon::Plus: return "plus";
        case Icon::Close: return "close";
        // The one name that differs from its enumerator: Icon::Gear loads "icon_settings" and its
        // object is called "Icon settings".
        case Icon::Gear: return "settings";
        case Icon::Arrow: return "arrow";
        case Icon::Play: return "play";
        case Icon::Video: return "video";
        case Icon::Shop: return "shop";
        case Icon::Collections: return "collections";
        case Icon::Home: return "home";
        case Icon::Battle: return "battle";
        case Icon::Ascension: return "ascension";
        case Icon::Tide: return "tide";
        case Icon::Ember: return "ember";
        case Icon::Spark: return "spark";
        case Icon::Leaf: return "leaf";
        case Icon::Shade: return "shade";
        case Icon::Frost: return "frost";
    }
    // Reached only by a value outside the enumerators, such as a bad cast.
    return "coin";
}

}  // namespace

const Sprite* SpriteOf(Icon icon) { return Sprite::Load(std::string("images/ui/icon_") + NameOf(icon)); }

Image& IconImage(Object& parent, Icon icon, Anchor anchor, float size, glm::vec2 offset) {
    Object& object = Rect(parent, std::string("Icon ") + NameOf(icon), anchor, {size, size}, offset);
    auto& image = object.Add<Image>();
    image.sprite = SpriteOf(icon);
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

Image& SpriteImage(Object& parent, std::string name, const std::string& sprite, Anchor anchor, glm::vec2 size,
                   glm::vec2 offset) {
    auto& image = Rect(parent, std::move(name), anchor, size, offset).Add<Image>();
    image.sprite = Sprite::Load("images/ui/" + sprite);
    // A border on any side is enough to slice, which keeps the corners in shape while the middle
    // stretches. The sprite may be null, so it is tested before its border is read.
    if (image.sprite && image.sprite->border != glm::vec4(0)) image.type = Image::Type::Sliced;
    image.raycastTarget = false;
    return image;
}

// The path is used whole, with no "images/ui/" put before it, and a sprite's border is not looked
// at.
Image& Picture(Object& parent, std::string name, const std::string& path, Anchor anchor, glm::vec2 size,
               glm::vec2 offset) {
    auto& image = Rect(parent, std::move(name), anchor, size, offset).Add<Image>();
    image.sprite = Sprite::Load(path);
    image.raycastTarget = false;
    return image;
}

Image& Fill(Object& parent, std::string name, glm::vec4 colour, Anchor anchor, glm::vec2 size, glm::vec2 offset) {
    auto& image = Rect(parent, std::move(name), anchor, size, offset).Add<Image>();
    image.color = colour;
    image.raycastTarget = false;
    return image;
}

}  // namespace Kit

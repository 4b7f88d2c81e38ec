/*
 * Draws images in their object's local rectangle, with one batch draw per component. An image
 * first works out its rectangle and texture region, then hands the batch that draw plain, with
 * slice borders or with a fill, according to its type. Preparing ahead of the first showing
 * follows the same split by material as the painting does.
 */
#include "engine/ui/graphic.h"

#include "engine/render/scene_components.h"
#include "engine/render/sprite_batch.h"
#include "engine/scene/object.h"
#include "engine/ui/sprite.h"

namespace {

// The part of `rect` a sprite of `size` fills when it keeps its proportions, centred.
Rect Fitted(Rect rect, glm::vec2 size) {
    // An empty sprite size would divide by zero below, so the rectangle is kept whole.
    if (size.x <= 0 || size.y <= 0) return rect;
    // The tighter axis sets the scale: a 200x100 sprite in a 300x300 rectangle gets min(1.5, 3),
    // so it fills 300x150 with 75 left free on either side of it.
    const float scale = std::min(rect.size.x / size.x, rect.size.y / size.y);
    const glm::vec2 fitted = size * scale;
    return {rect.min + (rect.size - fitted) * 0.5f, fitted};
}

}  // namespace

void Image::Paint(SpriteBatch& batch) const {
    Rect rect = GetTransform().LocalRect();
    if (preserveAspect && sprite && type != Type::Sliced) rect = Fitted(rect, sprite->size);
    // A material of its own may read the texture beyond the sprite's uvs; the shared one reads the interface's atlas.
    SpriteTexture source;
    if (sprite)
        source =
            material ? SpriteTexture{&sprite->GetTexture(), sprite->uvMin, sprite->uvMax} : sprite->InterfaceTexture();
    SpriteDraw draw;
    draw.rect = {rect.min, rect.Max(), source.uvMin, source.uvMax};
    draw.color = color;
    draw.texture = source.texture;
    draw.material = material;
    draw.properties = properties;
    switch (type) {
        case Type::Simple: batch.Draw(draw); break;
        case Type::Sliced: {
            NineSlice slice;
            if (sprite) {
                slice.border = sprite->border * borderScale;
                // This is uv per sprite pixel: 100 pixels across 0.5 of uv give 0.005, so a 10
                // pixel border samples 0.05. `borderScale` stays out of it, as it resizes the
                // drawn corners but not the part of the sprite they show.
                const glm::vec2 uvSize = (source.uvMax - source.uvMin) / sprite->size;
                slice.uvBorder = sprite->border * glm::vec4(uvSize, uvSize);
            }
            batch.Draw(draw, slice);
            break;
        }
        case Type::Filled: batch.Draw(draw, fill); break;
    }
}

glm::vec2 Image::PreferredSize() const { return sprite ? sprite->size : glm::vec2(0); }

void PrepareDrawing(const Object& root) {
    for (MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>(true)) renderer->Prepare();
    for (const Image* image : root.GetAllInChildren<Image>(true))
        if (image->sprite && !image->material) image->sprite->Prepare();
}

void RawImage::Paint(SpriteBatch& batch) const {
    const Rect rect = GetTransform().LocalRect();
    SpriteDraw draw;
    draw.rect = {rect.min, rect.Max(), uvMin, uvMax};
    draw.color = color;
    draw.texture = texture.get();
    draw.material = material;
    draw.properties = properties;
    batch.Draw(draw);
}

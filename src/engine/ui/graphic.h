#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "engine/render/sprite_geometry.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

class Material;
class Object;
class PropertyBlock;
class Sprite;
class SpriteBatch;
class Texture;

/// Something a canvas draws in its object's rectangle, tinted by `color`. With `raycastTarget` the pointer hits it.
class Graphic : public Component {
public:
    glm::vec4 color{1};
    bool raycastTarget = true;
    const Material* material = nullptr;
    /// Values laid over the material's for this graphic alone (a card preview's art); it must outlive the drawing.
    const PropertyBlock* properties = nullptr;

    /// Draws into the batch, whose transform already maps this object's local space onto the canvas.
    virtual void Paint(SpriteBatch& batch) const = 0;
    /// The size it would like in a layout (an image's sprite, a text's extent).
    virtual glm::vec2 PreferredSize() const { return glm::vec2(0); }
    /// Whether a point in its local space hits it.
    virtual bool Hits(glm::vec2 local) const { return GetTransform().LocalRect().Contains(local); }

    void SetAlpha(float alpha) { color.a = alpha; }
};

/// A sprite in the rectangle: stretched, nine-sliced (corners keep their size) or filled.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };

    const Sprite* sprite = nullptr;
    Type type = Type::Simple;
    Fill fill;
    bool preserveAspect = false;
    /// Canvas pixels per sprite pixel for a sliced image's corners.
    float borderScale = 1;

    void Paint(SpriteBatch& batch) const override;
    glm::vec2 PreferredSize() const override;
    void SetFillAmount(float amount) { fill.amount = glm::clamp(amount, 0.f, 1.f); }
};

/// Asks for the first draw of every mesh and image under `root`, shown or hidden, to be made ready ahead of it
/// (MeshRenderer::Prepare, Sprite::Prepare): for a view built hidden that is about to show.
void PrepareDrawing(const Object& root);

/// A texture in the rectangle, such as a camera's render target.
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    glm::vec2 uvMin{0}, uvMax{1};

    void Paint(SpriteBatch& batch) const override;
};

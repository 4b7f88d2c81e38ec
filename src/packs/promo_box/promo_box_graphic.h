#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class MeshRenderer;
struct Locale;
class Object;
class PromoBoxData;

/// The look of a promo box: a bottom and a lid wearing the box's art, and a plastic wrap. The shop's shelf shows one
/// per pack pool and flies it into the opening. It records its pose when it wakes, so `ResetTransform` puts a box
/// that flew back on its shelf.
class PromoBoxGraphic : public Component {
public:
    PromoBoxData* boxData = nullptr;
    Ref<Object> BottomBox;
    Ref<Object> TopBox;
    Ref<Object> Plastic;
    /// The lid's and the bottom's art ("_BaseMap" and "_EmissionMap").
    Ref<MeshRenderer> boxTopRenderer;
    Ref<MeshRenderer> boxBottomRenderer;

    PromoBoxData* Data() const { return boxData; }
    void SetData(PromoBoxData* box) { boxData = box; }
    void SetupGraphic(PromoBoxData* box) {
        SetData(box);
        SetGraphic();
    }
    /// Nothing without a box.
    void SetGraphic();
    void ResetTransform();

private:
    void Awake() override;
    void OnDestroy() override;
    // Its front prints the pool's name, so a new language redraws it.
    void OnLocaleChanged(const Locale&) { SetGraphic(); }

    glm::vec3 _position{0};
    glm::quat _rotation{1, 0, 0, 0};
    glm::vec3 _scale{1};
};

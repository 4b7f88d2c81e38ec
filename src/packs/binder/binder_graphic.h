#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class MeshRenderer;

/// A binder's cover: it takes the look of a set's binder.
class BinderGraphic : public Component {
public:
    Ref<MeshRenderer> coverRend;

    void SetBinderGraphic(int setIndex);
};

#pragma once

#include <map>
#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class Material;
class MeshRenderer;

/// A binder's cover: it takes the look of a set's binder.
class BinderGraphic : public Component {
public:
    Ref<MeshRenderer> coverRend;

    void SetBinderGraphic(int setIndex);

private:
    std::map<int, std::shared_ptr<const Material>> _covers;
};

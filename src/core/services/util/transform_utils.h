#pragma once

#include "engine/scene/transform.h"

/// Small conveniences on transforms.
namespace TransformUtils {

/// Gives `transform` the world position and rotation of `copy`; returns `transform`.
inline Transform& SetPositionAndRotation(Transform& transform, const Transform& copy) {
    transform.SetPosition(copy.Position());
    transform.SetRotation(copy.Rotation());
    return transform;
}

}  // namespace TransformUtils

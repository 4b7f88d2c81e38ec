#include "core/services/device/render_pipeline.h"

#include "engine/render/scene_components.h"

void SceneRenderPipeline::SetRenderScale(float scale) {
    _renderScale = scale;
    // A camera that draws into a texture (a lens, a mirror) has its own size: scaling it would only blur the picture.
    for (Camera* camera : Camera::InDepthOrder())
        if (!camera->target) camera->renderScale = scale;
}

float SceneRenderPipeline::ShadowDistance() const {
    if (_shadowDistance >= 0) return _shadowDistance;
    const DirectionalLight* light = DirectionalLight::Current();
    return light && light->shadows ? light->shadowDistance : 0.f;
}

void SceneRenderPipeline::SetShadowDistance(float distance) {
    _shadowDistance = distance;
    if (DirectionalLight* light = DirectionalLight::Current()) {
        light->shadows = distance > 0;
        if (distance > 0) light->shadowDistance = distance;
    }
}

/*
 * Sets the culling mask of the main camera taken at start; if there was none, the calls change
 * nothing.
 */
#include "core/services/device/rendering_optimizer.h"

#include "engine/render/scene_components.h"

void RenderingOptimizer::Start() { _camera = Camera::Main(); }

// ~0u has every layer bit set; with `uiLayer` 5 the other mask is 1u << 5 = 32.
void RenderingOptimizer::TabSelected(bool homeTab) { SetMask(homeTab ? ~0u : 1u << uiLayer); }

void RenderingOptimizer::ShopDisposed() { SetMask(~0u); }

void RenderingOptimizer::SetMask(uint32_t mask) {
    if (_camera) _camera->cullingMask = mask;
}

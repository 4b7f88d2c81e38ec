/*
 * Steers the render pipeline's scale and shadow distance by the measured frame rate. `Update`
 * counts frames into a rate, hands it to `CheckScale` at each interval and then refreshes the
 * readout. `Start` must have found the pipeline and saved its values first, because `OnDestroy`
 * writes them back. The pipeline itself holds the current scale and shadow distance, so each check
 * starts from what it reports.
 */
#include "core/services/device/dynamic_resolution_manager.h"

#include <fmt/format.h>
#include <algorithm>

#include "core/services/device/debug_readout.h"
#include "core/services/device/render_pipeline.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "platform/log.h"

namespace {

constexpr float ReadoutWidth = 600;

/// At the top right, beside the frame-time line, while the screen is wide enough for two readouts side by side;
/// on a narrower screen the two would run into each other, so this one stands under it, from the same margin.
glm::vec4 ReadoutBox() {
    const float width = static_cast<float>(Screen::Width());
    // A screen 1200 wide puts the box at x = 600; at 1199 it moves to the second line.
    if (width >= 2 * ReadoutWidth) return DebugReadout::LineBox(width - ReadoutWidth, ReadoutWidth);
    return DebugReadout::LineBox(DebugReadout::Margin, ReadoutWidth, 1);
}

}  // namespace

void DynamicResolutionManager::Start() {
    _pipeline = RenderPipeline::Current();
    if (!_pipeline) {
        Log::Error("DynamicResolutionManager: the render pipeline asset was not found");
        return;
    }
    _defaultRenderScale = _pipeline->RenderScale();
    _defaultShadowDistance = _pipeline->ShadowDistance();
}

void DynamicResolutionManager::OnDestroy() {
    // The readout is a root object, so it does not go away with this one.
    if (_readout) ::Destroy(_readout->GetObject());
    if (!_pipeline) return;
    _pipeline->SetRenderScale(_defaultRenderScale);
    _pipeline->SetShadowDistance(_defaultShadowDistance);
}

void DynamicResolutionManager::Update() {
    if (!_pipeline) return;
    const float delta = Time::DeltaTime();
    ++_frames;
    _fpsAccumulator += delta;
    // Dividing by the time really gathered corrects for overshoot: 61 frames in 1.01 s give 60.4.
    if (_fpsAccumulator >= 1.f) {
        _fps = static_cast<float>(_frames) / _fpsAccumulator;
        _frames = 0;
        _fpsAccumulator = 0;
    }
    _timeSinceLastCheck += delta;
    if (_timeSinceLastCheck >= fpsCheckInterval) {
        CheckScale(_fps);
        _timeSinceLastCheck = 0;
    }
    ShowReadout();
}

void DynamicResolutionManager::ShowReadout() {
    // No readout is built until it is first wanted; after that it is only switched on and off.
    if (!guiActive && !_readout) return;
    if (!_readout) _readout = DebugReadout::Create("Dynamic Resolution Readout");
    _readout->GetObject().SetActive(guiActive);
    if (guiActive) _readout->Show(ReadoutBox(), ReadoutText());
}

void DynamicResolutionManager::CheckScale(float fps) {
    if (!_pipeline) return;
    const float scale = _pipeline->RenderScale();
    // The expected rate falls by 1 for each 0.05 of scale given up. With the defaults, scale 1
    // expects 60 and gives a band of 54 to 55; scale 0.5 expects 50 and gives 45 to 55.
    const float expected = static_cast<float>(targetFps) - 20.f * (1.f - scale);
    const float band = performanceThreshold * expected;
    _lowerRange = expected - band;
    // Without the cap of 55, a game held at 60 fps would stop regaining scale at 0.75, where the
    // band would end at 60.5.
    _upperRange = std::min(expected + band, 55.f);

    const float shadowDistance = _pipeline->ShadowDistance();
    if (fps < _lowerRange) {
        if (scale > minRenderScale) {
            // Clamping lands on the minimum itself, which lets a later check go on to the shadows.
            // One check never lowers the scale and drops shadows together.
            _pipeline->SetRenderScale(std::max(minRenderScale, scale - resolutionScaleStep));
        } else if (fps < static_cast<float>(shadowDisableThreshold) && shadowDistance > 0) {
            _pipeline->SetShadowDistance(0);
            Log::Info("Shadows disabled to improve performance.");
        }
    } else if (fps > _upperRange) {
        if (scale < maxRenderScale) _pipeline->SetRenderScale(std::min(maxRenderScale, scale + resolutionScaleStep));
        // The gap of 10 stops shadows from flickering: with the defaults they go off below 45 and
        // return only above 55.
        if (shadowDistance == 0 && fps > static_cast<float>(shadowDisableThreshold + 10)) {
            Log::Info("Shadows re-enabled.");
            _pipeline->SetShadowDistance(_defaultShadowDistance);
        }
    }
}

std::string DynamicResolutionManager::ReadoutText() const {
    // The readout can be asked for without a pipeline and then shows a scale of 0.
    const float scale = _pipeline ? _pipeline->RenderScale() : 0.f;
    return fmt::format("DRS: {:.1f} {:.0f} ({:.0f}-{:.0f})", scale, _fps, _lowerRange, _upperRange);
}

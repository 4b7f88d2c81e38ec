#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class DebugReadout;
class RenderPipeline;

/// Trades sharpness for frame rate on weak phones. It measures frames per scaled second, once a second, and every
/// `fpsCheckInterval` compares the rate with a band around what it expects at the current render scale: below the
/// band the scale drops a step (and, at the lowest scale and below `shadowDisableThreshold`, shadows go off); above
/// it the scale rises a step and shadows come back once the rate is well above the threshold. Nothing advances while
/// game time is stopped. It takes the pipeline and its defaults when it starts, once the scene's light and cameras
/// are on; without a pipeline it logs an error and stays off. It puts back the scale and shadow distance it found
/// when it is destroyed. With `guiActive` on it shows its readout at the top right, or under the frame-time readout
/// on a screen too narrow for the two side by side.
class DynamicResolutionManager : public Component {
public:
    bool guiActive = false;
    float minRenderScale = 0.5f;
    float maxRenderScale = 1;
    float resolutionScaleStep = 0.05f;
    int targetFps = 60;
    float fpsCheckInterval = 2;
    float performanceThreshold = 0.1f;
    int shadowDisableThreshold = 45;

    /// One scale check against a measured rate, as the interval runs it.
    void CheckScale(float fps);

    float Fps() const { return _fps; }
    float LowerRange() const { return _lowerRange; }
    float UpperRange() const { return _upperRange; }
    /// The debug readout: render scale, rate and band.
    std::string ReadoutText() const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowReadout();

    RenderPipeline* _pipeline = nullptr;
    Ref<DebugReadout> _readout;
    float _fpsAccumulator = 0;
    int _frames = 0;
    float _fps = 0;
    float _timeSinceLastCheck = 0;
    float _defaultRenderScale = 1;
    float _defaultShadowDistance = 0;
    float _lowerRange = 0;
    float _upperRange = 0;
};

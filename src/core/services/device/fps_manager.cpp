/*
 * Applies the frame-rate cap and tween capacities through the installed hooks, then measures frame
 * time for a readout. The hooks are read once, in `Awake`, so they must be installed before that.
 */
#include "core/services/device/fps_manager.h"

#include <fmt/format.h>

#include "core/services/device/debug_readout.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"

void FPSManager::Awake() {
    const DeviceHooks& hooks = Hooks();
    if (hooks.setTargetFrameRate) hooks.setTargetFrameRate(TargetFrameRate);
    if (hooks.setTweenCapacity) hooks.setTweenCapacity(TweenCapacity, SequenceCapacity);
}

void FPSManager::Update() {
    // Each frame closes a tenth of the gap, so the value climbs from 0 at first: steady 16.7 ms
    // frames read 1.67, then 3.17.
    _deltaTime += (Time::UnscaledDeltaTime() - _deltaTime) * 0.1f;
    if (!guiActive && !_readout) return;
    if (!_readout) _readout = DebugReadout::Create("Frame Time Readout");
    _readout->GetObject().SetActive(guiActive);
    if (guiActive)
        _readout->Show(DebugReadout::LineBox(DebugReadout::Margin, static_cast<float>(Screen::Width())), ReadoutText());
}

void FPSManager::OnDestroy() {
    if (_readout) ::Destroy(_readout->GetObject());
}

std::string FPSManager::ReadoutText() const {
    return fmt::format("{:.1f} ms ({:.0f} fps)", _deltaTime * 1000.f, _deltaTime > 0 ? 1.f / _deltaTime : 0.f);
}

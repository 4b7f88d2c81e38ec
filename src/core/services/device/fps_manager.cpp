#include "core/services/device/fps_manager.h"

#include <fmt/format.h>

#include "engine/time/time.h"

void FPSManager::Awake() {
    const DeviceHooks& hooks = Hooks();
    if (hooks.setTargetFrameRate) hooks.setTargetFrameRate(TargetFrameRate);
    if (hooks.setTweenCapacity) hooks.setTweenCapacity(TweenCapacity, SequenceCapacity);
}

void FPSManager::Update() { _deltaTime += (Time::UnscaledDeltaTime() - _deltaTime) * 0.1f; }

std::string FPSManager::ReadoutText() const {
    return fmt::format("{:.1f} ms ({:.0f} fps)", _deltaTime * 1000.f, _deltaTime > 0 ? 1.f / _deltaTime : 0.f);
}

#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class DebugReadout;

/// Caps the frame rate at 60 and sizes the tween engine (500 tweens, 312 sequences) when it wakes, through the
/// device hooks the app installs (`SetDeviceHooks`); without them it only measures. It keeps a smoothed real frame
/// time for the debug readout, which it shows at the top left while `guiActive` is on.
class FPSManager : public Component {
public:
    static constexpr int TargetFrameRate = 60;
    static constexpr int TweenCapacity = 500;
    static constexpr int SequenceCapacity = 312;

    struct DeviceHooks {
        std::function<void(int framesPerSecond)> setTargetFrameRate;
        std::function<void(int tweens, int sequences)> setTweenCapacity;
    };
    static void SetDeviceHooks(DeviceHooks hooks) { Hooks() = std::move(hooks); }

    bool guiActive = false;

    /// "16.7 ms (60 fps)".
    std::string ReadoutText() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static DeviceHooks& Hooks() {
        static DeviceHooks hooks;
        return hooks;
    }

    float _deltaTime = 0;
    Ref<DebugReadout> _readout;
};

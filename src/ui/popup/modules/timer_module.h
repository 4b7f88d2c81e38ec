#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "ui/popup/modules/button_modules.h"
#include "ui/popup/popup_module.h"

class Image;
class Label;
class Object;

struct TimerConfig {
    PopupCallback Callback;
    float Timer = 10;
};

/// A countdown that ends the popup: it counts game time from its setup (so it pauses while game time stands
/// still), shows the whole seconds left and a ring that fills, and at zero runs its callback and then closes the
/// popup, the opposite order to a button.
class TimerModule : public Component, public IPopupModule, public IPopupModuleOf<TimerConfig> {
public:
    Ref<Image> timerFill;
    Ref<Object> timerObj;
    Ref<Label> timerTxt;

    bool IsActive() const;
    void Setup(TimerConfig config) override;
    void Hide() override { StopTimer(); }
    void StopTimer();

protected:
    void Update() override;

private:
    void Refresh();

    float _timer = 0;
    float _duration = 0;
    PopupCallback _callback;
};

#include "ui/popup/modules/timer_module.h"

#include <cmath>
#include <string>

#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "ui/popup/popup_ui.h"

bool TimerModule::IsActive() const { return timerObj && timerObj->ActiveSelf(); }

void TimerModule::Setup(TimerConfig config) {
    _duration = _timer = config.Timer;
    _callback = std::move(config.Callback);
    timerObj->SetActive(true);
    Refresh();
}

void TimerModule::StopTimer() {
    timerObj->SetActive(false);
    _timer = 0;
}

void TimerModule::Update() {
    if (!IsActive()) return;
    _timer -= Time::DeltaTime();
    Refresh();
    if (_timer > 0) return;
    timerFill->SetFillAmount(1);
    // The callback may queue or close popups itself; the countdown's own close comes after it.
    const PopupCallback callback = std::move(_callback);
    _callback = {};
    if (callback) callback();
    PopupUI::Hide();
}

void TimerModule::Refresh() {
    timerTxt->SetText(std::to_string(static_cast<int>(std::ceil(std::max(_timer, 0.f)))));
    timerFill->SetFillAmount(_duration > 0 ? 1 - _timer / _duration : 1);
}

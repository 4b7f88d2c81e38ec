#include "ui/popup/modules/picture_modules.h"

#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/ui/graphic.h"
#include "platform/log.h"

bool DisplayImageModule::IsActive() const { return container && container->ActiveSelf(); }

void DisplayImageModule::Setup(DisplayImageConfig config) {
    if (config.Sprites.empty()) {
        Log::Error("DisplayImageModule: a picture needs at least one sprite");
        return;
    }
    image->sprite = config.Sprites[0];
    container->SetActive(true);
    if (config.Sprites.size() > 1) _animationSprites = std::move(config.Sprites);
}

void DisplayImageModule::Show() {
    if (IsActive() && !_animationSprites.empty()) _previewCo = StartRoutine(Animate());
}

void DisplayImageModule::Hide() {
    _animationSprites.clear();
    if (_previewCo.IsRunning()) StopRoutine(_previewCo);
    _previewCo = {};
    container->SetActive(false);
}

Routine DisplayImageModule::Animate() {
    size_t index = 0;
    float elapsed = 0;
    image->sprite = _animationSprites[0];
    Log::Info("Animation sprites: {}", _animationSprites.size());
    while (true) {
        co_await Wait::NextFrame();
        elapsed += Time::DeltaTime();
        if (elapsed < FrameTime || _animationSprites.empty()) continue;
        elapsed -= FrameTime;
        index = (index + 1) % _animationSprites.size();
        image->sprite = _animationSprites[index];
    }
}

void IconListModule::Setup(IconListConfig config) {
    container->SetActive(true);
    for (size_t i = 0; i < icons.size(); ++i) {
        Object* slot = icons[i]->GetObject().Parent();
        const bool shown = i < config.Sprites.size();
        if (shown) icons[i]->sprite = config.Sprites[i];
        if (slot) slot->SetActive(shown);
    }
}

void IconListModule::Hide() { container->SetActive(false); }

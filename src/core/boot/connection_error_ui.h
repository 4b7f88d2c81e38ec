#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"

class CanvasGroup;
class Object;

/// The panel that says the game can't reach the network. Hidden until shown; its restart button enters the main
/// scene at once, without waiting for what the boot waits for.
class ConnectionErrorUI : public Component {
public:
    Ref<Object> popup;

    void Show();
    void Hide();
    void OnRestartButtonClicked();

private:
    void Awake() override;
    void OnDestroy() override { _sequence.Kill(); }

    Ref<CanvasGroup> _canvasGroup;
    Sequence _sequence;
};

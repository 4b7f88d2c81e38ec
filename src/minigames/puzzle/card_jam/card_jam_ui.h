#pragma once

#include "engine/scene/component.h"
#include "engine/tweens/tween.h"

class Canvas;
class CanvasGroup;

/// The card-jam game-over panel, on a canvas of its own with a canvas group: hidden (canvas off) from creation,
/// faded in over `fadeTime` when the bar jams, faded out in half that when the state is left. Its fades die with it.
class CardJamUI : public Component {
public:
    float fadeTime = 0.4f;

    bool Visible() const;
    void ShowGameOverUI();
    void HideUI();

protected:
    void Awake() override;
    void OnDestroy() override { _fade.Kill(); }

private:
    Canvas* _canvas = nullptr;
    CanvasGroup* _canvasGroup = nullptr;
    Tween _fade;
};

/*
 * Shows and hides the panel with two controls: the canvas switch decides whether it is drawn, and
 * the group's alpha carries the fade. Both directions share one fade tween, so each kills the
 * running one before it starts its own.
 */
#include "minigames/puzzle/card_jam/card_jam_ui.h"

#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_tweens.h"

void CardJamUI::Awake() {
    _canvas = GetObject().Get<Canvas>();
    _canvasGroup = GetObject().Get<CanvasGroup>();
    if (_canvas) _canvas->SetEnabled(false);
}

bool CardJamUI::Visible() const { return _canvas && _canvas->Enabled(); }

void CardJamUI::ShowGameOverUI() {
    // A fade-out left running would reach its callback and switch off the canvas just shown.
    _fade.Kill();
    if (_canvasGroup) _canvasGroup->alpha = 0;
    if (_canvas) _canvas->SetEnabled(true);
    if (_canvasGroup) _fade = Tweens::Fade(*_canvasGroup, 1, fadeTime);
    // The panel drops in from a little above, settling with a bounce.
    if (Object* panel = GetObject().Find("GameOverPanel")) {
        panel->transform.SetLocalScale(glm::vec3(0.7f));
        Tweens::Scale(panel->transform, 1.f, fadeTime * 1.5f).Ease(Ease::OutBack);
    }
}

void CardJamUI::HideUI() {
    if (!Visible()) return;
    _fade.Kill();
    if (!_canvasGroup) {
        if (_canvas) _canvas->SetEnabled(false);
        return;
    }
    _fade = Tweens::Fade(*_canvasGroup, 0, fadeTime / 2).OnComplete([this] {
        if (_canvas) _canvas->SetEnabled(false);
    });
}

/*
 * Counts the requests for a canvas and starts a fade only when the count goes from 0 to 1 or from
 * 1 to 0.
 */
#include "ui/counters/counted_fade.h"

#include "engine/ui/canvas.h"
#include "engine/ui/ui_tweens.h"

void CountedFade::Bind(Canvas* canvas, CanvasGroup* group) {
    _canvas = canvas;
    _group = group;
}

void CountedFade::Show() {
    if (_count++ != 0) return;
    if (_canvas) _canvas->SetEnabled(true);
    _fade.Kill();
    if (!_group) return;
    _fade = Tweens::Fade(*_group, 1, 0.4f).OnComplete([this] { _open = true; });
}

void CountedFade::Hide() {
    if (_count-- != 1) return;
    _fade.Kill();
    if (!_group) return;
    // The canvas is disabled only once the fade has ended; disabling it earlier would cut the
    // fade-out short.
    _fade = Tweens::Fade(*_group, 0, 0.4f).OnComplete([this] {
        if (_canvas) _canvas->SetEnabled(false);
        _open = false;
    });
}

void CountedFade::Settle() {
    const bool shown = _count > 0;
    if (_group) _group->alpha = shown ? 1.f : 0.f;
    if (_canvas) _canvas->SetEnabled(shown);
}

#pragma once

#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"

class Canvas;
class CanvasGroup;

/// A canvas that screens ask for: it fades in over 0.4 s when the first request comes and out when the last one
/// goes, so two screens showing it and one hiding it keep it up. Every `Show` must be balanced by one `Hide`.
/// Shared by the currency counters and the level bar.
class CountedFade {
public:
    void Bind(Canvas* canvas, CanvasGroup* group);

    void Show();
    void Hide();
    /// Whether any request is outstanding. Setting it adds (true) or takes back (false) one request without a fade.
    bool Active() const { return _count > 0; }
    void SetActive(bool active) { _count += active ? 1 : -1; }
    int Count() const { return _count; }
    /// The fade-in has finished, and no fade-out has finished since.
    bool Open() const { return _open; }

    /// Shows or hides the canvas at once as the requests stand; called as the owner starts.
    void Settle();

private:
    Ref<Canvas> _canvas;
    Ref<CanvasGroup> _group;
    Tween _fade;
    int _count = 0;
    bool _open = false;
};

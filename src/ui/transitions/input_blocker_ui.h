#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class Canvas;
class Object;

namespace UI {

/// A full-screen layer that swallows every touch while it blocks. Calls do not nest: one `Unblock` ends any number
/// of `Block`s. A scene singleton.
class InputBlockerUI : public Component {
public:
    ~InputBlockerUI() override;
    static InputBlockerUI* Instance() { return _instance; }

    void Block();
    void Unblock();
    bool Blocking() const;

protected:
    void Awake() override;

private:
    static inline InputBlockerUI* _instance = nullptr;
    Ref<Canvas> _canvas;
};

/// Builds the blocker under `parent` on its own canvas, above the screens and below the tab bar.
InputBlockerUI& BuildInputBlocker(Object& parent);

}  // namespace UI

#pragma once

#include <vector>

#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "ui/popup/popup_module.h"

class Image;
class Object;
class Sprite;

/// One sprite is a still picture; several are the frames of an animation.
struct DisplayImageConfig {
    std::vector<const Sprite*> Sprites;
};

/// The popup's picture, still or animated at 15 frames a second of game time (one step at most per frame, so a
/// slow device slows it down). The frames are only borrowed: whoever loaded them unloads them.
class DisplayImageModule : public Component, public IPopupModule, public IPopupModuleOf<DisplayImageConfig> {
public:
    static constexpr float FrameTime = 1.f / 15;

    Ref<Object> container;
    Ref<Image> image;

    bool IsActive() const;
    bool IsAnimating() const { return _previewCo.IsRunning(); }
    void Setup(DisplayImageConfig config) override;
    /// Starts the frame animation when there is one.
    void Show();
    void Hide() override;

private:
    Routine Animate();

    std::vector<const Sprite*> _animationSprites;
    RoutineHandle _previewCo;
};

struct IconListConfig {
    std::vector<const Sprite*> Sprites;
};

/// A row of icons, each in its own slot; slots beyond the sprites given are hidden.
class IconListModule : public Component, public IPopupModule, public IPopupModuleOf<IconListConfig> {
public:
    Ref<Object> container;
    /// Each icon's parent is its slot.
    std::vector<Ref<Image>> icons;

    void Setup(IconListConfig config) override;
    void Hide() override;
};

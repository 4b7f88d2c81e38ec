#pragma once

#include <glm/glm.hpp>

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "ui/tab_bar/tab.h"

class Button;
class Image;
class Object;
class Sprite;

namespace TabBarTool {

class UnlockCondition;

/// One tab button of the bar. A press opens its tab through the bar unless the button is not interactable, its tab
/// is already selected, or its unlock condition (a component on the same object, if any) refuses, which shows the
/// condition's warning instead. While selected it stands taller, swaps to its selected sprite and tint, scales and
/// moves its icon and shows its name and light; while locked it shows its lock and greys its icon. It registers
/// with the bar when it wakes, so the bar must exist by then.
class TabBarButton : public Component {
public:
    /// A press that opened its tab; raised before the tab opens.
    static inline Event<> OnTabOpenSuccess;
    Event<> OnDestroyCallback;

    Tab tab = Tab::Home;
    glm::vec4 iconDisabledColor{1, 1, 1, 0.45f};
    glm::vec4 tabButtonSelectedColor{1};
    const Sprite* tabButtonSprite = nullptr;
    const Sprite* tabButtonSelectedSprite = nullptr;
    float selectedIconScale = 1.25f;
    float selectedButtonRaise = 40;
    Ref<Image> iconImg;
    Ref<Object> selectedLightImage;
    /// Where the icon stands while selected.
    Ref<Object> iconSelectedPos;
    Ref<Object> tabNameTxt;
    Ref<Object> lockObj;
    /// The image that swaps sprite and tint; the one on this object when left empty.
    Ref<Image> buttonImage;

    Tab GetTab() const { return tab; }
    bool Interactable() const { return _interactable; }
    bool Selected() const { return _selected; }
    UnlockCondition* Condition() const { return _unlockCondition.Get(); }

    /// The click handler.
    void TryToOpenUI();
    void SetSelected(bool selected);
    void SetInteractable(bool interactable);
    /// Shows the lock as the condition says now; a button without one is unlocked.
    void CheckForUnlock();
    void SetUnlocked(bool unlocked);

protected:
    void Awake() override;
    void OnDestroy() override { OnDestroyCallback(); }

private:
    Image& ButtonImage() const;

    Ref<UnlockCondition> _unlockCondition;
    Ref<Button> _button;
    glm::vec2 _iconStartPos{0};
    float _startHeight = 0;
    bool _interactable = true;
    bool _selected = false;
    glm::vec4 _buttonBaseColor{1};
};

}  // namespace TabBarTool

#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/localisation/localized_string.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"

class Button;
class Canvas;
class CardPackData;
class Image;
class Label;
class LocalizedLabel;
class Object;
class Sprite;

namespace PackInfo {

class PackInfoCell;

/// The pack information popup: what one pack, or several copies of it, will hold. Per rarity it lists the
/// guaranteed cards (times the number of packs) and the drop chance (as authored, not multiplied), under a fan of
/// pack icons and the set's and pack's names. The odds are the pack's authored display values. One per scene: a
/// second copy removes itself. Hidden by disabling its canvas; opening it again while it closes restarts the opening.
class PackInfoUI : public Component {
public:
    static PackInfoUI* Instance() { return _instance; }

    float showTime = 1;
    /// Degrees of tilt per fan step.
    float rot = 15;
    /// Drop per fan step, in the icon's local units.
    float yOffset = 20;

    Ref<Object> popupTrans;
    Ref<Image> backgroundImg;
    Ref<Button> confirmBtn;
    Ref<Button> closeBtn;
    std::function<PackInfoCell&(Object& container)> packInfoCellPrefab;
    Ref<Image> confirmButtonIcon;
    Ref<Label> confirmButtonTxt;
    Ref<LocalizedLabel> titleTxt;
    /// The fan's slots; each image sits in a parent that is shown or hidden with it.
    std::vector<Ref<Image>> packIcons;
    Ref<Object> guaranteedContainer;
    Ref<Object> chancesContainer;
    /// Takes the set's name, then the pack's.
    LocalizedString titleString;

    /// Opens the popup for `packsAmount` copies of the pack.
    static void ShowInfo(const CardPackData& pack, int packsAmount);
    static void HideInfo();
    /// Shows the confirm button: it runs `callback` (when given) and closes the popup.
    void ShowButton(std::function<void()> callback, std::string text, std::optional<glm::vec4> colour = std::nullopt,
                    const Sprite* icon = nullptr);

    /// The fan step of each of `count` icons: centred, with no step 0 for an even count.
    static std::vector<int> FanSteps(int count);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Open(const CardPackData& pack, int packsAmount);
    void Close();
    void FillCells(const CardPackData& pack, int packsAmount);
    void LayOutFan(const CardPackData& pack, int packsAmount);
    PackInfoCell& FreeCell(Object& container);
    void SetButtonsInteractable(bool interactable);

    static inline PackInfoUI* _instance = nullptr;

    Sequence _animSequence;
    float _backShowAlpha = 1;
    Ref<Canvas> _canvas;
};

}  // namespace PackInfo

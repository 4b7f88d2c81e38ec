#pragma once

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"

class CanvasGroup;
class CardRarityData;
class Image;
class Label;
class Object;
class PackPool;

namespace IAPSystem::UI {

/// The header of one earlier pack pool's group of pack bundles. It can be opened only once the player has left
/// the pool; at most one group is open, and a tap on the open one closes it. The group's body grows from zero
/// height and its parent grows with it, so the list below moves down.
class IAPPoolButton : public Component {
public:
    static inline IAPPoolButton* SelectedButton = nullptr;

    PackPool* packPool = nullptr;
    const CardRarityData* rarityData = nullptr;
    Ref<Object> sectionObj;
    Ref<Label> titleTxt;
    Ref<Image> headerImage;
    float _disabledAlpha = 0.45f;
    Ref<Object> arrowLeft;
    Ref<Object> arrowRight;
    float animTime = 0.3f;

    ~IAPPoolButton() override;
    bool IsOpen() const { return SelectedButton == this; }
    /// The pool has been left, so its packs are for sale.
    bool Reachable() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnShow();
    void OnClick();
    void Open(bool animated);
    void CloseGroup(bool animated);
    Tween ParentSize(glm::vec2 to);

    Ref<CanvasGroup> _cg;
    Ref<Object> _parentRect;
    glm::vec2 _sectionExpSize{0}, _parentExpSize{0}, _parentClosedSize{0};
    Sequence _sequence;
};

}  // namespace IAPSystem::UI

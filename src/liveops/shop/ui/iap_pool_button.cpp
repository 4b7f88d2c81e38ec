/*
 * Folds and unfolds one pool's group of bundles in the shop list. Awake measures the open body and
 * the closed parent, and it must do so before Start folds the group, because the later tweens run
 * between those sizes. A tap reaches OnClick, which closes the group held in the shared
 * SelectedButton before it opens its own. When the shop opens, Reachable decides whether the
 * header can be tapped.
 */
#include "liveops/shop/ui/iap_pool_button.h"

#include <algorithm>

#include "collection/catalogue/card_rarity_data.h"
#include "collection/catalogue/card_set.h"
#include "collection/catalogue/pack_pool.h"
#include "collection/save/collection_rules.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "liveops/shop/ui/iap_shop_ui.h"

namespace IAPSystem::UI {

IAPPoolButton::~IAPPoolButton() {
    // The pointer is static and outlives the button; left set, the next tap on another header
    // would close a destroyed group.
    if (SelectedButton == this) SelectedButton = nullptr;
    _sequence.Kill();
}

void IAPPoolButton::Awake() {
    if (Button* button = GetObject().Get<Button>()) button->OnClick.Add(this, &IAPPoolButton::OnClick);
    _cg = &GetObject().Require<CanvasGroup>();
    if (rarityData) {
        if (headerImage) headerImage->color = rarityData->color;
        if (titleTxt) titleTxt->SetText(rarityData->Name());
    }
    if (sectionObj) {
        if (Image* body = sectionObj->Get<Image>(); body && rarityData)
            body->color = glm::vec4(glm::vec3(rarityData->color), 0.8f);
        _sectionExpSize = sectionObj->transform.Size();
    }
    _parentRect = GetObject().Parent();
    if (_parentRect) {
        // Taken while the parent is only as tall as its header. With a parent 130 high and a body
        // 1030 high, the open height below comes to 1160.
        _parentClosedSize = _parentRect->transform.Size();
        // Sizes here are whole rectangles, not growths over an anchored span: the open group is as wide as the
        // closed one and taller by the body.
        _parentExpSize = _parentClosedSize + glm::vec2(0, _sectionExpSize.y);
    }
    IAPShopUI::OnShow.Add(this, &IAPPoolButton::OnShow);
}

void IAPPoolButton::Start() { CloseGroup(false); }

void IAPPoolButton::OnDestroy() { IAPShopUI::OnShow.Remove(this, &IAPPoolButton::OnShow); }

bool IAPPoolButton::Reachable() const {
    if (!packPool || !packPool->set) return false;
    const CollectionRules rules = CollectionRules::Current();
    const int setIndex = packPool->set->setIndex;
    // Another set decides by its index alone: an earlier one is reachable, a later one is not.
    // Only within the current set does the pool's own place count.
    if (setIndex != rules.CurrentSetIndex()) return setIndex < rules.CurrentSetIndex();
    const auto& pools = packPool->set->packPools;
    const auto found = std::ranges::find(pools, packPool);
    // With the current pool at index 2, pools 0 and 1 can be opened and 2 cannot. A pool its own
    // set does not list is refused.
    return found != pools.end() && found - pools.begin() < rules.CurrentPackPoolIndex();
}

void IAPPoolButton::OnShow() {
    const bool reachable = Reachable();
    if (Button* button = GetObject().Get<Button>()) button->SetInteractable(reachable);
    if (_cg) _cg->alpha = reachable ? 1.f : _disabledAlpha;
}

void IAPPoolButton::OnClick() {
    // With A open, a tap on B closes A and then opens B; a second tap on B closes it and returns,
    // leaving nothing selected.
    if (IAPPoolButton* open = SelectedButton) {
        open->CloseGroup(true);
        SelectedButton = nullptr;
        if (open == this) return;
    }
    SelectedButton = this;
    Open(true);
}

void IAPPoolButton::Open(bool animated) {
    if (!sectionObj) return;
    sectionObj->SetActive(true);
    if (!animated) {
        sectionObj->transform.Layout().sizeDelta = _sectionExpSize;
        if (arrowLeft) arrowLeft->transform.SetLocalEulerAngles({0, 0, -90});
        if (arrowRight) arrowRight->transform.SetLocalEulerAngles({0, 0, 90});
        return;
    }
    // A tap can come while the group is still moving, and two sequences must not drive the same
    // sizes and arrows, so the old one ends first.
    _sequence.Kill();
    _sequence = Tweens::NewSequence();
    _sequence.LinkTo(*this);
    _sequence.Append(Tweens::Size(sectionObj->transform, _sectionExpSize, animTime).Ease(Ease::InOutSine));
    if (_parentRect) _sequence.Join(ParentSize(_parentExpSize));
    if (arrowLeft)
        _sequence.Join(Tweens::LocalRotate(arrowLeft->transform, {0, 0, -90}, animTime).Ease(Ease::InOutSine));
    if (arrowRight)
        _sequence.Join(Tweens::LocalRotate(arrowRight->transform, {0, 0, 90}, animTime).Ease(Ease::InOutSine));
}

Tween IAPPoolButton::ParentSize(glm::vec2 to) {
    // The list lays the group out by its preferred height, so that follows the rectangle as it grows.
    Ref<Object> parent = _parentRect;
    // The callback holds the parent by Ref and tests it, since the parent may be gone when an
    // update runs.
    return Tweens::Size(_parentRect->transform, to, animTime).Ease(Ease::InOutSine).OnUpdate([parent] {
        if (!parent) return;
        if (LayoutElement* element = parent->Get<LayoutElement>())
            element->preferredHeight = parent->transform.Size().y;
        Layout::MarkDirty(*parent);
    });
}

void IAPPoolButton::CloseGroup(bool animated) {
    if (!sectionObj) return;
    // Only the height goes to zero; the width stays, so the body folds upwards without narrowing.
    const glm::vec2 closed{_sectionExpSize.x, 0};
    if (!animated) {
        sectionObj->SetActive(false);
        sectionObj->transform.Layout().sizeDelta = closed;
        if (arrowLeft) arrowLeft->transform.SetLocalEulerAngles({0, 0, 0});
        if (arrowRight) arrowRight->transform.SetLocalEulerAngles({0, 0, 0});
        return;
    }
    _sequence.Kill();
    _sequence = Tweens::NewSequence();
    _sequence.LinkTo(*this);
    _sequence.Append(Tweens::Size(sectionObj->transform, closed, animTime).Ease(Ease::InOutSine));
    if (_parentRect) _sequence.Join(ParentSize(_parentClosedSize));
    if (arrowLeft) _sequence.Join(Tweens::LocalRotate(arrowLeft->transform, {0, 0, 0}, animTime).Ease(Ease::InOutSine));
    if (arrowRight)
        _sequence.Join(Tweens::LocalRotate(arrowRight->transform, {0, 0, 0}, animTime).Ease(Ease::InOutSine));
    Ref<Object> body = sectionObj;
    // The body is switched off after it has shrunk, so the fold can be seen. Open kills this
    // sequence first, which keeps a quick reopening from being hidden by this step.
    _sequence.AppendCallback([body] {
        if (body) body->SetActive(false);
    });
}

}  // namespace IAPSystem::UI

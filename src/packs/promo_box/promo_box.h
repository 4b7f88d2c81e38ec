#pragma once

#include <map>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "packs/promo_box/promo_box_state.h"

class AnimatorComponent;
class CardPackItem;
class GadgetItem;
class Object;
class PromoBoxGraphic;
class PromoBoxItem;
class SingleCardItem;

/// The promo-box model of the promo-box state: the box's look, its animator (clips "Cut Plastic", "Remove Plastic"
/// and "Open Box", scrubbed by "OpenTime") and its item slots. `InitializeContent` fills the slots from the save
/// record, packs first, then single cards, then the gadget, numbering them from 0 in visiting order; a box holding
/// more items than there are slots shows and visits only as many as there are.
class PromoBox : public Component {
public:
    /// Horizontal drag, in screen widths, that takes a plastic phase from 0 to 1.
    float DeltaXToOpen = 0.45f;
    /// Progress past which a plastic phase completes by itself.
    float OpenAnimationTime = 0.5f;
    Ref<AnimatorComponent> Animator;
    std::vector<Ref<SingleCardItem>> singleCardItems;
    std::vector<Ref<CardPackItem>> promoPackItems;
    Ref<GadgetItem> gadgetItem;
    Ref<PromoBoxGraphic> graphic;

    bool Initialized() const { return _initialized; }
    void InitializeContent(PromoBoxData* box, PromoBoxState::SaveData& save);
    /// The item under the current index; null when there is none.
    PromoBoxItem* CurrentItem() const;
    int ItemCount() const { return static_cast<int>(_items.size()); }
    void GoNextItem() { ++_itemIndex; }
    void SetGraphic(PromoBoxData* box);
    /// Back to a sealed box without items.
    void ResetBox();

    Object* BottomBoxTrans() const;
    Object* TopBoxTrans() const;
    Object* Plastic() const;
    PromoBoxGraphic* Graphic() const { return graphic.Get(); }

private:
    std::map<int, Ref<PromoBoxItem>> _items;
    PromoBoxState::SaveData* _saveData = nullptr;
    int _itemIndex = 0;
    bool _initialized = false;
};

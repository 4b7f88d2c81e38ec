/*
 * Fills the box's fixed slots from a save record and hands them out one at a time by a running
 * index. `InitializeContent` gives each slot in use the next key, and `CurrentItem` looks the
 * index up, so stepping past the last key yields null, which the phases take as the end of the
 * box. The box parts are reached through an optional graphic, so their accessors can return null
 * and callers must check.
 */
#include "packs/promo_box/promo_box.h"

#include "collection/catalogue/card_data.h"
#include "collection/catalogue/card_pack_data.h"
#include "collection/catalogue/card_set.h"
#include "engine/scene/object.h"
#include "packs/promo_box/promo_box_graphic.h"
#include "packs/promo_box/promo_box_item.h"
#include "packs/shelf/gadget.h"
#include "packs/shelf/gadget_models.h"
#include "platform/log.h"

namespace {

// Undoes the moves of the shelf phase, which shifts both halves and hides the lid: the part is
// visible again at its parent's origin, with the identity rotation.
void Show(Object* part) {
    if (!part) return;
    part->SetActive(true);
    part->transform.SetLocalPosition(glm::vec3(0));
    part->transform.SetLocalRotation(glm::quat(1, 0, 0, 0));
}

}  // namespace

void PromoBox::InitializeContent(PromoBoxData* box, PromoBoxState::SaveData& save) {
    Log::Info("Promo box content: {} packs, {} cards, {} gadgets", save.packs.size(), save.singleCards.size(),
              save.gadgets.size());
    _saveData = &save;
    _itemIndex = 0;
    _initialized = true;
    SetGraphic(box);
    _items.clear();
    // Keys rise without gaps: two packs, one card and a gadget get 0, 1, 2 and 3. An empty slot
    // reference takes no key, and the saved item at its position is passed over.
    int key = 0;
    for (size_t i = 0; i < promoPackItems.size(); ++i) {
        CardPackItem* slot = promoPackItems[i].Get();
        if (!slot) continue;
        const bool used = i < save.packs.size();
        slot->SetActive(used);
        if (!used) continue;
        slot->SetupPack(save.packs[i].Value());
        _items[key++] = slot;
    }
    for (size_t i = 0; i < singleCardItems.size(); ++i) {
        SingleCardItem* slot = singleCardItems[i].Get();
        if (!slot) continue;
        // A saved card that resolves to null is treated like an absent one: its slot is hidden and
        // takes no key.
        CardData* card = i < save.singleCards.size() ? save.singleCards[i].Value() : nullptr;
        slot->SetActive(card != nullptr);
        if (!card) continue;
        slot->Setup(card);
        _items[key++] = slot;
    }
    if (GadgetItem* slot = gadgetItem.Get()) {
        // Clears the model of an earlier fill, so that filling the box again does not stack a
        // second one in the slot.
        for (const auto& child : slot->GetObject().Children()) Destroy(*child);
        // Only the first saved gadget is used, as there is a single slot.
        GadgetData* gadget = save.gadgets.empty() ? nullptr : save.gadgets.front().Value();
        slot->Setup(gadget);
        slot->SetActive(gadget != nullptr);
        if (gadget) {
            Object& model = GadgetModels::Build(slot->GetObject(), *gadget).GetObject();
            model.transform.SetLocalPosition(glm::vec3(0));
            // The scale goes on the slot, so the model built beneath it inherits it.
            slot->GetObject().transform.SetLocalScale(gadget->boxScale);
            _items[key++] = slot;
        }
    }
    Show(BottomBoxTrans());
    Show(TopBoxTrans());
}

PromoBoxItem* PromoBox::CurrentItem() const {
    const auto found = _items.find(_itemIndex);
    // Null has two causes: no item under this index, or an item whose object no longer exists.
    return found == _items.end() ? nullptr : found->second.Get();
}

void PromoBox::SetGraphic(PromoBoxData* box) {
    if (graphic) graphic->SetupGraphic(box);
}

void PromoBox::ResetBox() {
    _itemIndex = 0;
    _initialized = false;
    Show(BottomBoxTrans());
    Show(TopBoxTrans());
    if (Object* plastic = Plastic()) plastic->SetActive(true);
}

Object* PromoBox::BottomBoxTrans() const { return graphic ? graphic->BottomBox.Get() : nullptr; }
Object* PromoBox::TopBoxTrans() const { return graphic ? graphic->TopBox.Get() : nullptr; }
Object* PromoBox::Plastic() const { return graphic ? graphic->Plastic.Get() : nullptr; }

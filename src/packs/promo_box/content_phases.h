#pragma once

#include "engine/scene/ref.h"
#include "packs/promo_box/promo_box_phase.h"

class Object;
class PromoBox;
class PromoBoxCamera;

/// The box opens and its packs come out one by one, each opened in the pack opening, which comes back here; the
/// first item that is not a pack hands over to the shelf phase. Made anew on every return.
class InteractWithContentPhase final : public PromoBoxPhase {
public:
    explicit InteractWithContentPhase(PromoBoxState& context);
    std::string Name() const override { return "InteractWithContentPhase"; }
    void OnEnter() override;
    void ShowNextItem();

private:
    PromoBox& _promoBox;
};

/// The view moves onto the collection shelf; each single card is opened in the single-card opening and the gadget
/// is placed on the shelf, each coming back here; when nothing is left the album follows and the box ends. Made
/// anew on every return.
class InteractWithCollectionShelfObjectPhase final : public PromoBoxPhase {
public:
    explicit InteractWithCollectionShelfObjectPhase(PromoBoxState& context);
    std::string Name() const override { return "InteractWithCollectionShelfObjectPhase"; }
    void OnEnter() override;
    void ShowNextItem();
    void ResetBottomBox();

private:
    void ArriveFromContent();
    void JumpToShelf();

    PromoBox& _promoBox;
    PromoBoxCamera* _promoCam = nullptr;
    Ref<Object> _collectionCam;
};

/// What every phase does once no item is left: the album follows with its phase saved, the box ends and the rating
/// prompt is asked for.
void FinishPromoBox(PromoBoxState& state);

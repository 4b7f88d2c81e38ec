#pragma once

#include <vector>

#include "collection/catalogue/card_data.h"
#include "core/saves/s_dictionary.h"
#include "engine/events/event.h"
#include "engine/localisation/localized_string.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"

class Button;
class Canvas;
class Image;
class Label;
class LocalizedLabel;
class Object;

namespace UI {

/// The popup that tells where a card the player does not own yet can be had: one panel per source the card lists
/// (packs by name, promo boxes, the trophy road, tournaments, the three-card game, the shop, evolution of its
/// earlier stage, the lucky wheel). The album opens it for an empty sleeve through `ShowInfo`; `IsOpen` tells
/// callers to ignore input from the opening until the closing animation has ended. One in the scene.
class MissingCardInfoUI : public Component {
public:
    struct PackInfo {
        Ref<LocalizedLabel> nameText;
        Ref<Image> iconImage;
        Ref<Label> dropRateText;
    };

    static inline Event<const CardData&> OnOpenPopup;
    static bool IsOpen() { return _isOpen; }

    float showTime = 1;
    Ref<Object> popupTrans;
    Ref<Image> backgroundImg;
    Ref<Button> closeBtn;
    /// One per pack row, in order.
    std::vector<PackInfo> packInfos;
    Ref<LocalizedLabel> evolutionText;
    SDictionary<CardData::AvailabilitySource, Ref<Object>> availabilitiesParents;
    /// Takes the earlier stage's name.
    LocalizedString evolutionString;
    /// The panel's height around no source at all, and the room between two sources: the panel fits the ones shown.
    float emptyHeight = 0;
    float sourceSpacing = 0;

    static void ShowInfo(const CardData& card) { OnOpenPopup(card); }
    void ClosePopup();

protected:
    void Awake() override;

private:
    void OpenPopup(const CardData& card);
    void ShowPacks(const CardData& card);
    void FitToSources();

    static inline bool _isOpen = false;

    Sequence _animSequence;
    float _backShowAlpha = 1;
    Ref<Canvas> _canvas;
};

}  // namespace UI

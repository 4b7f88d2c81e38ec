#pragma once

#include "collection/catalogue/card_set.h"
#include "engine/localisation/localized_string.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"

class Label;
class LocalizedLabel;
class Object;
class Slider;
class CardData;

/// The page's progress bar under the binder: how many of the shown page's nine cards are sleeved, with the page's
/// title, the pack a full page gives and the tick that replaces it. It listens only while the album is the state.
class BinderProgressBarUI : public Component {
public:
    using PageStyle = BinderPageStyle;

    float maxFill = 0.93f;
    Ref<Label> barText;
    Ref<LocalizedLabel> pageText;
    Ref<Slider> progressBar;
    Ref<Object> packTr;
    Ref<Object> checkTr;
    Ref<Object> barFillFull;
    /// Takes the 1-based page number as "value".
    LocalizedString defaultPageString;

    void UpdateBar(bool gameEnd);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnBinderExit();
    void OnCardInserted(CardData&) { UpdateBar(true); }
    void OnPageShown(int) { UpdateBar(false); }
    void Hide();

    Tween _fill;
};

#pragma once

#include <glm/glm.hpp>

#include "engine/localisation/localized_string.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"

class Canvas;
class CanvasGroup;
class Image;
class LocalizedLabel;
class Object;

/// While a pack waits to be torn, announces the best rarity it can hold and that rarity's chance, from the pack's
/// odds table: it fades in as the opening is entered and out as the pack opens. A pack without odds shows nothing.
class PreopeningRarityTeaseUI : public Component {
public:
    float showTime = 0.3f;
    /// The message's colour for a super pack; white otherwise.
    glm::vec4 superPackTextColor{1, 0.82f, 0.25f, 1};
    Ref<Object> rarityBanner;
    Ref<Image> badgeImg;
    Ref<LocalizedLabel> rarityNameTxt;
    Ref<LocalizedLabel> messageTxt;
    /// With the chance in percent as its variable.
    LocalizedString messageLocalizedStr{"Cards", "rarity-tease"};

    ~PreopeningRarityTeaseUI() override { Release(); }

protected:
    void Awake() override;
    void OnDestroy() override { Release(); }

private:
    void Show();
    void Hide();
    void Release();

    Ref<Canvas> _canvas;
    Ref<CanvasGroup> _canvasGroup;
    Tween _fade;
};

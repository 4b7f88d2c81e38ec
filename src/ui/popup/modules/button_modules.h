#pragma once

#include <functional>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "core/l10n/variable_string.h"
#include "engine/localisation/localized_string.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tweens/tween.h"
#include "ui/popup/popup_module.h"

class Button;
class CanvasGroup;
class Image;
class Label;
class LocalizedLabel;
class Sprite;

using PopupCallback = std::function<void()>;

/// The text is taken as it reads now, in the current language.
struct ConfirmButtonConfig {
    std::string Text;
    PopupCallback Callback;
    bool ShowIcon = false;
    const Sprite* Icon = nullptr;

    ConfirmButtonConfig(const VariableString& text, PopupCallback callback, bool showIcon = false,
                        const Sprite* icon = nullptr)
        : Text(text.ToString()), Callback(std::move(callback)), ShowIcon(showIcon), Icon(icon) {}
};

/// The popup's main button. A press closes the popup, then runs the callback. It fades in after the body has
/// scaled in, and takes presses only from then on.
class ConfirmButtonModule : public Component, public IPopupModule, public IPopupModuleOf<ConfirmButtonConfig> {
public:
    Ref<Button> button;
    Ref<LocalizedLabel> text;
    Ref<Image> Icon;
    const Sprite* iconDefaultSp = nullptr;

    bool IsActive() const;
    void Init() override;
    void Setup(ConfirmButtonConfig config) override;
    Tween Show();
    void Hide() override;

private:
    Ref<CanvasGroup> _canvasGroup;
    glm::vec2 _labelOffset{0};
};

struct NoThanksConfig {
    PopupCallback Callback;
    float Delay = 0;
    /// The button's text; none keeps the default label.
    std::optional<LocalizedString> Text;

    NoThanksConfig(PopupCallback callback, float delay, std::optional<LocalizedString> text = std::nullopt)
        : Callback(std::move(callback)), Delay(delay), Text(std::move(text)) {}
};

/// The quiet way out under the main button: it appears `Delay` seconds after the main button has, and takes
/// presses only once it has faded in. A press closes the popup, then runs the callback.
class NoThanksModule : public Component, public IPopupModule, public IPopupModuleOf<NoThanksConfig> {
public:
    Ref<Button> noThanksButton;
    Ref<LocalizedLabel> noThanksText;
    LocalizedString noThanksString;

    bool IsActive() const;
    void Setup(NoThanksConfig config) override;
    Tween Show();
    void Hide() override;

private:
    Label& TextLabel() const;

    float _showDelay = 0;
};

struct RewardedVideoButtonConfig {
    LocalizedString Text;
    const Sprite* Icon = nullptr;
    PopupCallback Callback;
};

/// A button that offers a video; no popup sets it up today (the offers use the main button with its icon).
class RewardedVideoButtonModule : public Component,
                                  public IPopupModule,
                                  public IPopupModuleOf<RewardedVideoButtonConfig> {
public:
    Ref<Button> button;
    Ref<LocalizedLabel> buttonText;
    Ref<Image> rvRewardIcon;

    bool IsActive() const;
    void Init() override;
    void Setup(RewardedVideoButtonConfig config) override;
    Tween Show();
    void Hide() override;

private:
    Ref<CanvasGroup> _canvasGroup;
};

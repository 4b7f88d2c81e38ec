#pragma once

#include <map>
#include <vector>

#include <glm/glm.hpp>

#include "core/l10n/variable_string.h"
#include "engine/localisation/localized_variable.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "ui/popup/popup_module.h"

class Image;
class LocalizedLabel;
class Sprite;

struct H1Config;

/// The popup's title banner: a localised or plain text on a ribbon whose colour each popup picks. Hiding only
/// turns the ribbon back to its default colour; the title keeps its last text.
class H1Module : public Component, public IPopupModule, public IPopupModuleOf<H1Config> {
public:
    enum class BannerColor : int32_t { Green = 0, Yellow = 1, Orange = 2, Purple = 3 };
    struct BannerTheme {
        const Sprite* Sprite = nullptr;
        glm::vec4 StarColor{1};
    };
    static constexpr BannerColor DefaultBannerColor = BannerColor::Green;

    std::map<BannerColor, BannerTheme> themes;
    Ref<LocalizedLabel> h1Text;
    Ref<Image> bannerImage;
    std::vector<Ref<Image>> starImages;

    void Setup(H1Config config) override;
    void SetBannerColor(BannerColor color);
    void Hide() override { SetBannerColor(DefaultBannerColor); }
};

struct H1Config {
    VariableString Text;
    std::vector<LocalizedVariable> Variables;
    H1Module::BannerColor BannerColor = H1Module::DefaultBannerColor;

    H1Config(VariableString text, std::vector<LocalizedVariable> variables = {})
        : Text(std::move(text)), Variables(std::move(variables)) {}
    H1Config(H1Module::BannerColor color, VariableString text, std::vector<LocalizedVariable> variables = {})
        : Text(std::move(text)), Variables(std::move(variables)), BannerColor(color) {}
};

/// The popup's subtitle, shown only when a popup sets it.
struct H2Config {
    VariableString Text;
    std::vector<LocalizedVariable> Variables;
};

class H2Module : public Component, public IPopupModule, public IPopupModuleOf<H2Config> {
public:
    Ref<LocalizedLabel> h2Text;

    void Setup(H2Config config) override;
    void Hide() override;
};

/// Binds a label to a text: localised with its variables, or plain.
void SetLabelText(LocalizedLabel& label, const VariableString& text, const std::vector<LocalizedVariable>& variables);

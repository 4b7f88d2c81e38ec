/*
 * Fills the popup's title and subtitle, both of which write their text through one shared
 * function. The title also recolours its ribbon and stars from a table of themes, while the
 * subtitle switches its label's object on in Setup and off in Hide.
 */
#include "ui/popup/modules/title_modules.h"

#include "core/l10n/localized_label.h"
#include "engine/scene/object.h"
#include "engine/ui/graphic.h"
#include "platform/log.h"

namespace {

const char* NameOf(H1Module::BannerColor color) {
    switch (color) {
        case H1Module::BannerColor::Green: return "Green";
        case H1Module::BannerColor::Yellow: return "Yellow";
        case H1Module::BannerColor::Orange: return "Orange";
        case H1Module::BannerColor::Purple: return "Purple";
    }
    return "?";
}

}  // namespace

void SetLabelText(LocalizedLabel& label, const VariableString& text, const std::vector<LocalizedVariable>& variables) {
    // Plain text gives a null pointer here, and the variables are then ignored.
    if (const LocalizedString* localized = text.Localized())
        label.SetText(*localized, variables);
    else
        label.SetText(text.notLocalizedString);
}

void H1Module::Setup(H1Config config) {
    SetLabelText(*h1Text, config.Text, config.Variables);
    SetBannerColor(config.BannerColor);
}

void H1Module::SetBannerColor(BannerColor color) {
    const auto theme = themes.find(color);
    // A colour without a theme changes nothing, so if Green had none, hiding a Purple title would
    // leave it Purple.
    if (theme == themes.end()) {
        Log::Warning("HeaderModule doesn't have a theme for {}", NameOf(color));
        return;
    }
    if (bannerImage) bannerImage->sprite = theme->second.Sprite;
    for (const Ref<Image>& star : starImages)
        if (star) star->color = theme->second.StarColor;
}

void H2Module::Setup(H2Config config) {
    h2Text->GetObject().SetActive(true);
    SetLabelText(*h2Text, config.Text, config.Variables);
}

void H2Module::Hide() { h2Text->GetObject().SetActive(false); }

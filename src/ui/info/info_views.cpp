#include "ui/info/info_views.h"

#include <string>

#include "core/l10n/localized_label.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "ui/info/missing_card_info_ui.h"
#include "ui/info/pack_info_cell.h"
#include "ui/info/pack_info_ui.h"
#include "ui/kit/buttons.h"
#include "ui/kit/icons.h"
#include "ui/kit/panels.h"
#include "ui/kit/text.h"
#include "ui/kit/theme.h"

namespace {

constexpr int FanSlots = 5;
constexpr float RowHeight = 96;
/// The room for the pack's odds, from below its fan of packs to above the confirm button.
constexpr float OddsTop = 380, OddsHeight = 1000, SectionGap = 40;
/// Where the missing card's list of sources starts below the top of the popup's body.
constexpr float SourcesTop = 190;

LocalizedString Text(std::string entry) { return {"Info", std::move(entry)}; }

struct Popup {
    Object* layer;
    Object* backdrop;
    Object* panel;
    Object* body;
    Object* ribbon;
    Button* close;
};

/// A full-screen layer with a backdrop, a panel of `size` under a ribbon with no title yet, and a close button on
/// the panel's corner, below the ribbon's tail and drawn over it.
Popup MakePopup(Object& parent, std::string name, glm::vec2 size, int sortingOrder) {
    Object& layer = Kit::Rect(parent, std::move(name), Anchor::Stretch, {0, 0});
    Canvas& canvas = layer.Add<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = sortingOrder;
    Object& backdrop = Kit::Backdrop(layer);
    Object& body = Kit::Panel(layer, "Panel", Anchor::Centre, size);
    Object& panel = *body.Parent();
    Object& ribbon = Kit::Ribbon(body, "");
    Button& close = Kit::IconButton(panel, "CloseButton", Kit::Icon::Close, Kit::ButtonColour::Ribbon, 110,
                                    Anchor::TopRight, {30, -60});
    return {&layer, &backdrop, &panel, &body, &ribbon, &close};
}

Object& Column(Object& parent, std::string name, glm::vec2 size, glm::vec2 offset) {
    Object& column = Kit::Rect(parent, std::move(name), Anchor::Top, size, offset);
    auto& layout = column.Add<VerticalLayoutGroup>();
    layout.spacing = 8;
    layout.childAlignment = Alignment::UpperCentre;
    return column;
}

Object& SectionTitle(Object& column, std::string name) {
    Object& title =
        Kit::DisplayText(column, std::move(name), "", Kit::Theme::Text::Title, Anchor::Top, {760, 90}).GetObject();
    title.Add<LayoutElement>().preferredHeight = 90;
    return title;
}

PackInfo::PackInfoCell& MakeCell(Object& container) {
    Object& row = Kit::Rect(container, "Cell", Anchor::Top, {700, RowHeight});
    Kit::SpriteImage(row, "Back", "track", Anchor::Stretch, {0, 0}).color.a = 0.35f;
    auto& cell = row.Add<PackInfo::PackInfoCell>();
    cell.icon = Kit::IconImage(row, Kit::Icon::Star, Anchor::Left, 80, {20, 0});
    cell.labelTxt = Kit::BodyText(row, "Label", "", Kit::Theme::Text::Body, Anchor::Left, {380, RowHeight}, {120, 0});
    cell.infoTxt =
        Kit::DisplayText(row, "Info", "", Kit::Theme::Text::Counter, Anchor::Right, {180, RowHeight}, {-20, 0});
    return cell;
}

}  // namespace

PackInfo::PackInfoUI& MakePackInfoUI(Object& parent, int sortingOrder) {
    Popup popup = MakePopup(parent, "PackInfo", {900, 1500}, sortingOrder);
    Object& body = *popup.body;
    // The title takes the set's and the pack's names when the popup opens, one over the other.
    Label& words = *popup.ribbon->GetInChildren<Label>(true);
    Label::Style lines = words.GetStyle();
    lines.wrap = true;
    lines.lineSpacing = 0.85f;
    words.SetStyle(lines);
    LocalizedLabel& title = words.GetObject().Add<LocalizedLabel>();

    Object& fan = Kit::Rect(body, "Fan", Anchor::Top, {600, 300}, {0, -60});
    std::vector<Ref<Image>> icons;
    for (int i = 0; i < FanSlots; ++i) {
        Object& slot = Kit::Rect(fan, "Slot " + std::to_string(i), Anchor::Centre, {200, 280});
        Image& icon = Kit::Rect(slot, "Icon", Anchor::Centre, {200, 280}).Add<Image>();
        icon.preserveAspect = true;
        icons.emplace_back(icon);
        slot.SetActive(false);
    }

    // The two lists stand one over the other, as tall as their rows, in the middle of the room under the fan, so a
    // pack with one guaranteed rarity shows no hole where more rows could have been.
    Object& odds = Column(body, "Odds", {760, OddsHeight}, {0, -OddsTop});
    odds.Get<VerticalLayoutGroup>()->controlChildHeight = true;
    odds.Get<VerticalLayoutGroup>()->childAlignment = Alignment::MiddleCentre;
    Localize(SectionTitle(odds, "GuaranteedTitle"), Text("packinfo-guaranteed"));
    Object& guaranteed = Column(odds, "Guaranteed", {720, 0}, {0, 0});
    Kit::Rect(odds, "Gap", Anchor::Top, {720, 0}).Add<LayoutElement>().preferredHeight = SectionGap;
    Localize(SectionTitle(odds, "ChancesTitle"), Text("packinfo-chances"));
    Object& chances = Column(odds, "Chances", {720, 0}, {0, 0});

    Button& confirm =
        Kit::MakeButton(body, "ConfirmButton", {.label = " ", .icon = Kit::Icon::Coin}, Anchor::Bottom, {0, 30});
    confirm.GetObject().SetActive(false);

    auto& ui = popup.layer->Add<PackInfo::PackInfoUI>();
    ui.popupTrans = popup.panel;
    ui.backgroundImg = popup.backdrop->Get<Image>();
    ui.closeBtn = popup.close;
    ui.confirmBtn = confirm;
    ui.confirmButtonTxt = confirm.GetObject().GetInChildren<Label>(true);
    if (Object* icon = confirm.GetObject().Find("Face/Content/Icon coin")) ui.confirmButtonIcon = icon->Get<Image>();
    ui.packInfoCellPrefab = MakeCell;
    ui.titleTxt = title;
    ui.packIcons = std::move(icons);
    ui.guaranteedContainer = guaranteed;
    ui.chancesContainer = chances;
    ui.titleString = Text("packinfo-title");
    return ui;
}

namespace {

/// A source's panel: a line of text in a well, shown when the card lists that source.
/// A source's panel: a line of text in a well, shown when the card lists that source. Without an entry the text
/// is filled as the popup opens.
Object& SourcePanel(Object& list, std::string name, std::string entry, LocalizedLabel** label = nullptr) {
    Object& panel = Kit::Well(list, std::move(name), Anchor::Top, {720, 110});
    Object& line = Kit::BodyText(panel, "Text", "", Kit::Theme::Text::Body, Anchor::Stretch, {-40, 0}).GetObject();
    LocalizedLabel& text = entry.empty() ? line.Add<LocalizedLabel>() : Localize(line, Text(entry));
    if (label) *label = &text;
    return panel;
}

}  // namespace

UI::MissingCardInfoUI& MakeMissingCardInfoUI(Object& parent, int sortingOrder) {
    using Source = CardData::AvailabilitySource;
    Popup popup = MakePopup(parent, "MissingCardInfo", {900, 1500}, sortingOrder);
    Object& body = *popup.body;
    Localize(*popup.ribbon, Text("missing-title"));
    Localize(Kit::BodyText(body, "Message", "", Kit::Theme::Text::Body, Anchor::Top, {760, 100}, {0, -70}).GetObject(),
             Text("missing-message"));

    Object& list = Column(body, "Sources", {740, 1150}, {0, -SourcesTop});
    auto& ui = popup.layer->Add<UI::MissingCardInfoUI>();

    Object& packs = Kit::Well(list, "Pack", Anchor::Top, {720, 330});
    Localize(Kit::BodyText(packs, "Text", "", Kit::Theme::Text::Body, Anchor::Top, {680, 80}, {0, -10}).GetObject(),
             Text("missing-pack"));
    for (int k = 0; k < 2; ++k) {
        Object& row = Kit::Rect(packs, "Row " + std::to_string(k), Anchor::Top, {680, 110}, {0, -100 - 115.f * k});
        Image& icon = Kit::Rect(row, "Icon", Anchor::Left, {80, 110}).Add<Image>();
        icon.preserveAspect = true;
        Label& name =
            Kit::BodyText(icon.GetObject(), "Name", "", Kit::Theme::Text::Body, Anchor::Left, {560, 110}, {100, 0});
        ui.packInfos.push_back({.nameText = name.GetObject().Add<LocalizedLabel>(), .iconImage = icon});
    }
    ui.availabilitiesParents.Set(Source::Pack, packs);
    ui.availabilitiesParents.Set(Source::PromoBox, SourcePanel(list, "PromoBox", "missing-promobox"));
    ui.availabilitiesParents.Set(Source::TrophyRoad, SourcePanel(list, "TrophyRoad", "missing-trophyroad"));
    ui.availabilitiesParents.Set(Source::Tournament, SourcePanel(list, "Tournament", "missing-tournament"));
    ui.availabilitiesParents.Set(Source::ThreeCardGame, SourcePanel(list, "ThreeCardGame", "missing-threecard"));
    ui.availabilitiesParents.Set(Source::Shop, SourcePanel(list, "Shop", "missing-shop"));
    LocalizedLabel* evolution = nullptr;
    ui.availabilitiesParents.Set(Source::Evolution, SourcePanel(list, "Evolution", "", &evolution));
    ui.availabilitiesParents.Set(Source::LuckyWheel, SourcePanel(list, "LuckyWheel", "missing-luckywheel"));

    ui.popupTrans = popup.panel;
    ui.backgroundImg = popup.backdrop->Get<Image>();
    ui.closeBtn = popup.close;
    ui.evolutionText = evolution;
    ui.evolutionString = Text("missing-evolution");
    // Above the sources the message, below them a margin, around the body the panel's rim.
    ui.emptyHeight = SourcesTop + 60 + 2 * Kit::PanelShape::Inset + Kit::PanelShape::Lip;
    ui.sourceSpacing = list.Get<VerticalLayoutGroup>()->spacing;
    return ui;
}

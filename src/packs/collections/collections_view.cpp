/*
 * Creates the Collections tab's canvas, its list panel and a hidden message, then connects them to
 * an `AllCollectionsUI` on the same root. List entries are not made here: `Entry` is handed over
 * as the factory, and each call adds one new entry to the container it gets. The sizes and offsets
 * of an entry, the list and the panel depend on each other, so change them together.
 */
#include "packs/collections/collections_view.h"

#include "core/l10n/localized_label.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "packs/collections/all_collections_ui.h"
#include "packs/collections/collection_item_ui.h"
#include "ui/kit/anchor.h"
#include "ui/kit/bars.h"
#include "ui/kit/icons.h"
#include "ui/kit/layers.h"
#include "ui/kit/panels.h"
#include "ui/kit/text.h"
#include "ui/kit/theme.h"

namespace {

using namespace Kit;

CollectionItemUI& Entry(Object& container) {
    Object& entry = Kit::Rect(container, "Collection Entry", Anchor::Top, {940, 270});
    // The button sits on the same object as the item, which is where
    // `CollectionItemUI::Initialize` looks for it.
    entry.Add<Button>();
    Object& look = Panel(entry, "Default", Anchor::Stretch, {0, 0});
    auto& item = entry.Add<CollectionItemUI>();
    item.defaultUI = &look;
    Image& icon = SpriteImage(look, "Icon", "panel", Anchor::Left, {220, 220}, {36, 0});
    icon.preserveAspect = true;
    item.collectionIcon = &icon;
    item.titleText = &DisplayText(look, "Title", "", Theme::Text::Title, Anchor::Centre, {560, 100}, {130, 45})
                          .GetObject()
                          .Add<LocalizedLabel>();
    ProgressBar& bar = Bar(look, "Progress", BarColour::Green, Anchor::Centre, {540, 64}, {130, -55});
    // One bar, two references: the object is switched off to hide the bar whole, the component
    // sets its fill.
    item.progressBar = &bar.GetObject();
    item.progressionBar = &bar;
    if (bar.label) item.progressionText = &bar.label->GetObject().Add<LocalizedLabel>();
    // Created after the default look, so the dimming covers it.
    Image& lock = Kit::Fill(entry, "Locked", Theme::Dim, Anchor::Stretch, {0, 0});
    // The fill spans the entire entry and would otherwise take the taps meant for the entry's
    // button.
    lock.raycastTarget = false;
    // The lock takes the bar's place, almost at the same offset, as `Looks` hides the bar for
    // locked and announced sets. The "soon" tag below does the same.
    IconImage(lock.GetObject(), Icon::Lock, Anchor::Centre, 110, {130, -58});
    item.lockedUI = &lock.GetObject();
    Image& soon = Kit::Fill(entry, "Coming Soon", Theme::Dim, Anchor::Stretch, {0, 0});
    soon.raycastTarget = false;
    item.comingSoonUI = &soon.GetObject();
    Object& tag = Banner(soon.GetObject(), "Soon Tag", "", Anchor::Centre, 300, {130, -58});
    if (Label* words = tag.GetInChildren<Label>(true))
        words->GetObject().Add<LocalizedLabel>().SetText(LocalizedString("Collections", "collections-soon-tag"));
    return item;
}

}  // namespace

void BuildCollectionsScreen(Scene& scene) {
    Object& root = scene.CreateObject("Collections Screen");
    root.Add<Canvas>().sortingOrder = CanvasOrder::Screens + 1;
    Object& screen = Kit::Rect(root, "Screen", Anchor::Stretch, {0, 0});
    Kit::ScreenBackdrop(screen);
    Object& panel = Panel(screen, "List Panel", Anchor::Centre, {1000, 1700}, {0, 40});
    if (Label* title = Ribbon(panel, "").GetInChildren<Label>(true))
        title->GetObject().Add<LocalizedLabel>().SetText(LocalizedString("Collections", "collections-title"));
    // The stretched list is smaller than its 1000 by 1700 panel by these amounts, which leaves 940
    // by 1500. The width matches an entry's 940; five entries of 270 with four gaps of 24 need
    // 1446 of the height.
    Object& list = Kit::Rect(panel, "Collections List", Anchor::Stretch, {-60, -200}, {0, -40});
    auto& column = list.Add<VerticalLayoutGroup>();
    column.spacing = 24;
    column.childAlignment = Alignment::UpperCentre;

    // Created after the panel, so the message draws over the list.
    Object& message = Kit::Rect(screen, "Message", Anchor::Centre, {1080, 360});
    Image& backdrop = Kit::Fill(message, "Message Backdrop", Theme::Dim, Anchor::Stretch, {0, 0});
    Label& text = DisplayText(backdrop.GetObject(), "Message Text", "", Theme::Text::Title, Anchor::Centre, {960, 300});

    auto& ui = root.Add<AllCollectionsUI>();
    ui.screen = &screen;
    ui.container = &list;
    ui.itemPrefab = Entry;
    ui.messageBackground = &backdrop;
    ui.messageText = &text.GetObject().Add<LocalizedLabel>();
    // Each pair is a title and a picture; announcing another set takes one more pair.
    ui.comingSoon = {{{"Collections", "collections-soon-1"}, "images/frames/card_back"},
                     {{"Collections", "collections-soon-2"}, "images/frames/card_back"}};
    // The text is a child of the backdrop, so this one switch hides both.
    backdrop.GetObject().SetActive(false);
}

/*
 * Shows how many cards of a set are owned, on a canvas over the collection shelf. The component
 * hooks the shelf state's enter and exit events in `Awake`: entering refreshes the texts and the
 * bar and then shows them, leaving hides them. The figures are a snapshot taken by `UpdateUI` and
 * do not follow later changes on their own. The builder at the end creates the canvas and widgets
 * and hands them to the component.
 */
#include "packs/collections/collection_progress_bar_ui.h"

#include <algorithm>

#include "collection/catalogue/card_set.h"
#include "collection/catalogue/global_data.h"
#include "collection/save/collection_rules.h"
#include "core/l10n/l10n.h"
#include "core/l10n/localized_label.h"
#include "core/saves/sections/player_save.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "packs/binder/binder.h"
#include "packs/shelf/collection_shelf_state.h"
#include "ui/kit/anchor.h"
#include "ui/kit/bars.h"
#include "ui/kit/layers.h"
#include "ui/kit/panels.h"
#include "ui/kit/text.h"

void CollectionProgressBarUI::Awake() {
    // The shelf state has to exist by now; without it nothing is hooked and the bar stays hidden.
    if (CollectionShelfState* shelf = CollectionShelfState::Instance()) {
        shelf->OnEnter.Add(this, &CollectionProgressBarUI::OnCollectionEnter);
        shelf->OnExit.Add(this, &CollectionProgressBarUI::OnCollectionExit);
    }
    SetActive(false);
}

void CollectionProgressBarUI::OnDestroy() {
    // The handlers point at this component, so they must go before it does. The state may already
    // be gone, hence the check.
    if (CollectionShelfState* shelf = CollectionShelfState::Instance()) {
        shelf->OnEnter.RemoveAll(this);
        shelf->OnExit.RemoveAll(this);
    }
}

void CollectionProgressBarUI::OnCollectionEnter() {
    // Returning here leaves the bar as it was, hidden since `Awake` or the last exit.
    if (CollectionRules::Current().Player().GetGameLoopPhase() == GameLoopPhase::PromoBox) return;
    const Binder* binder = Binder::Instance();
    const CollectionShelfState* shelf = CollectionShelfState::Instance();
    // The binder's set wins, then the shelf's, then set 0.
    UpdateUI(binder ? binder->BinderSetIndex() : shelf ? shelf->CurrentSetIndex() : 0);
    SetActive(true);
}

void CollectionProgressBarUI::UpdateUI(int setIndex) {
    // With 10 sets, 0 to 9 pass; any other index leaves the previous texts and fill in place.
    if (setIndex < 0 || setIndex >= GlobalData::NumberOfSets()) return;
    const CardSet& set = GlobalData::GetSet(setIndex);
    const int owned = static_cast<int>(CollectionRules::Current().GetCollection(setIndex).size());
    const int total = set.CardsAmount();
    if (progressionBar)
        progressionBar->SetProgress(
            total > 0 ? std::clamp(static_cast<float>(owned) / static_cast<float>(total), 0.f, 1.f) : 0.f);
    if (titleText) titleText->SetText(set.displayName);
    if (progressionText) progressionText->SetText(collectedCardsString, {L10n::Int(owned), L10n::Int(total)});
}

void CollectionProgressBarUI::SetActive(bool active) {
    // With a canvas only its drawing is switched and the object stays active; the object itself is
    // switched only when there is none.
    if (Canvas* canvas = GetObject().Get<Canvas>())
        canvas->SetEnabled(active);
    else
        GetObject().SetActive(active);
}

void BuildCollectionProgressBar(Scene& scene) {
    using namespace Kit;
    Object& root = scene.CreateObject("Collection Progress Bar");
    root.Add<Canvas>().sortingOrder = CanvasOrder::Screens + 2;
    // High and narrow enough to clear the top shelf's cards on a wide phone and the back button on a tall one.
    Object& panel = Panel(root, "Bar Panel", Anchor::Top, {680, 250}, {0, -70});
    // Added after the canvas, so that `SetActive` finds one whenever `Awake` runs.
    auto& ui = root.Add<CollectionProgressBarUI>();
    ui.titleText = &DisplayText(panel, "Title", "", Theme::Text::Title, Anchor::Centre, {600, 90}, {0, 48})
                        .GetObject()
                        .Add<LocalizedLabel>();
    ProgressBar& bar = Bar(panel, "Progress", BarColour::Green, Anchor::Centre, {560, 70}, {0, -46});
    ui.progressionBar = &bar;
    // A bar without a label leaves this reference empty, and `UpdateUI` then skips the count.
    if (bar.label) ui.progressionText = &bar.label->GetObject().Add<LocalizedLabel>();
}

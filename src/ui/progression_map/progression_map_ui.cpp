/*
 * Shows the player's progress over the pack pools as a scrolling map and plays the reveal of a new
 * hit. Awake collects the sections and hides the map; Start settles the layout, then hands the
 * checkpoint positions to the path. Refresh reads the current collection, gives each section its
 * state, scrolls to the current one and lights the path up to the latest hit. Show and
 * PlayHitFoundAnimation both go through Refresh first, so the sections match the collection before
 * the map fades in.
 */
#include "ui/progression_map/progression_map_ui.h"

#include <algorithm>

#include "collection/catalogue/card_set.h"
#include "collection/catalogue/pack_pool.h"
#include "collection/save/collection_rules.h"
#include "collection/views/card_preview_ui.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_tweens.h"
#include "platform/log.h"
#include "ui/progression_map/checkpoints.h"
#include "ui/progression_map/progression_map_path_ui.h"
#include "ui/progression_map/progression_map_section_ui.h"

namespace UI::ProgressionMap {

namespace {

// Finds the pool by address, not by content. A pool without a set, or one its set doesn't list,
// gives -1.
int PoolPosition(const PackPool& pool) {
    if (!pool.set) return -1;
    const auto& pools = pool.set->packPools;
    const auto found = std::ranges::find(pools, &pool);
    return found == pools.end() ? -1 : static_cast<int>(found - pools.begin());
}

void SetInteractive(CanvasGroup& group, bool interactive) {
    group.interactable = interactive;
    group.blocksRaycasts = interactive;
}

}  // namespace

// Index is zero-based, so the first hit of a pool ends in "_0". BuildPath and the lookups in
// Refresh and the hit animation must build the same keys, or the path finds no dots.
std::string ProgressionMapUI::CardKey(const std::string& pool, int index) { return pool + "_" + std::to_string(index); }

void ProgressionMapUI::Awake() {
    _instance = this;
    for (ProgressionMapSectionUI* section : GetObject().GetAllInChildren<ProgressionMapSectionUI>(true))
        _sections.emplace_back(*section);
    // The first section stands in as current until Refresh finds the real one.
    if (!_sections.empty()) _currentSection = _sections.front();
    _canvasGroup = GetObject().Get<CanvasGroup>();
    if (cardPreviewUI) {
        cardPreviewUI->GetObject().SetActive(false);
        _cardPreviewUICanvasGroup = cardPreviewUI->GetObject().GetInChildren<CanvasGroup>(true);
    }
    if (_canvasGroup) {
        _canvasGroup->alpha = 0;
        SetInteractive(*_canvasGroup, false);
    }
    if (backButton) backButton->OnClick.Add(this, &ProgressionMapUI::Hide);
}

void ProgressionMapUI::Start() {
    // The order matters: checkpoint positions are right only after the layout has settled,
    // BuildPath copies them, and GenerateDots works from those copies. A later layout change does
    // not move the dots.
    RefreshLayoutGroupsImmediateAndRecursive(GetObject());
    BuildPath();
    if (path) path->GenerateDots();
}

void ProgressionMapUI::OnDestroy() {
    // Clears the pointer only if it is this map's own, so a map that has since taken its place
    // stays registered.
    if (_instance == this) _instance = nullptr;
}

void ProgressionMapUI::RefreshLayoutGroupsImmediateAndRecursive(Object& root) {
    // Nested groups size each other, so a second pass settles what the first changed.
    for (int pass = 0; pass < 2; ++pass) Layout::ForceRebuild(root);
}

void ProgressionMapUI::BuildPath() {
    if (!path) return;
    path->checkpoints.clear();
    for (const Ref<ProgressionMapSectionUI>& section : _sections) {
        if (!section || !section->packPool) continue;
        const std::string& pool = section->packPool->AssetName();
        // A pool's main checkpoint goes in before its cards, and sections follow in their stored
        // order. The path joins neighbours in this list, so the last card of one pool leads to the
        // main checkpoint of the next.
        path->checkpoints.push_back({MainKey(pool), glm::vec2(section->CheckPoint().GetTransform().Position())});
        const auto& cards = section->CardCheckpoints();
        for (size_t i = 0; i < cards.size(); ++i)
            path->checkpoints.push_back(
                {CardKey(pool, static_cast<int>(i)), glm::vec2(cards[i]->GetTransform().Position())});
    }
}

void ProgressionMapUI::Show() {
    Refresh();
    if (!_canvasGroup) return;
    // Touches are accepted from the start of the fade, not from its end.
    SetInteractive(*_canvasGroup, true);
    // Stops a fade-out still running, which would otherwise pull the alpha against the new fade.
    _fadeTween.Kill();
    _fadeTween = Tweens::Fade(*_canvasGroup, 1, 0.3f);
}

void ProgressionMapUI::Hide() {
    _fadeTween.Kill();
    if (!_canvasGroup) return;
    _fadeTween = Tweens::Fade(*_canvasGroup, 0, 0.2f);
    // Input is cut at once, while the picture still takes 0.2 s to fade.
    SetInteractive(*_canvasGroup, false);
}

void ProgressionMapUI::Refresh() {
    const CollectionRules collection = CollectionRules::Current();
    const int currentSet = collection.CurrentSetIndex();
    const int currentPool = collection.CurrentPackPoolIndex();
    const PackPool* current = nullptr;
    // Resets the choice left by an earlier refresh, so the first section is used when no pool
    // matches the current one.
    if (!_sections.empty()) _currentSection = _sections.front();
    for (const Ref<ProgressionMapSectionUI>& section : _sections) {
        const PackPool* pool = section ? section->packPool : nullptr;
        if (!pool || !pool->set) continue;
        const int set = pool->set->setIndex, position = PoolPosition(*pool);
        // Pools are ordered by set first and by place in the set second. If the current pool is
        // place 2 of set 1, all of set 0 and places 0 and 1 of set 1 are complete, while place 3
        // of set 1 and all of set 2 are locked.
        if (set < currentSet || (set == currentSet && position < currentPool)) {
            section->Refresh(pool->requiredHitsToUnlock, false);
        } else if (set > currentSet || position > currentPool) {
            section->Refresh(-1, false);
        } else {
            Log::Info("CurrentSection: {}", section->GetObject().name);
            section->Refresh(collection.CalculateHitsAmount(*pool), true);
            _currentSection = section;
            current = pool;
        }
    }
    if (!_currentSection) return;
    ScrollTo(_currentSection->CheckPoint().GetObject());
    if (!current || !path) return;
    const int found = collection.CalculateHitsAmount(*current);
    // With three hits found the last one has index 2, so the path lights up to that card. With
    // none it lights up to the pool's main checkpoint.
    path->Refresh(found > 0 ? CardKey(current->AssetName(), found - 1) : MainKey(current->AssetName()));
}

float ProgressionMapUI::CanvasHeight() const {
    const Canvas* canvas = GetObject().GetInParent<Canvas>();
    // Turns screen pixels into canvas units: 1920 pixels at a scale factor of 1.5 are 1280 units.
    return canvas ? Screen::Size().y / canvas->ScaleFactor() : Screen::Size().y;
}

void ProgressionMapUI::ScrollTo(const Object& target) {
    if (!scrollRect || !scrollRect->content || !scrollRect->viewport) return;
    Transform& view = scrollRect->GetTransform();
    Transform& content = scrollRect->content->transform;
    auto heightOf = [&view](const Transform& transform) { return view.InverseTransformPoint(transform.Position()).y; };
    const float viewport = scrollRect->viewport->transform.Size().y;
    // The lower limit is never above 0, which keeps the clamp's bounds in order when the content
    // is shorter than the viewport.
    const float lowest = std::min(0.f, viewport - content.Size().y);
    // Both heights are taken in the scroll view's own space, so their difference doesn't depend on
    // the current scroll. For a target 2000 above the content's pivot and a canvas 1710 high, the
    // result is -2000 + 513 = -1487. A target only 290 up would give 223, which is clamped to 0.
    const float height = heightOf(content) - heightOf(target.transform) + 0.3f * CanvasHeight();
    RectLayout& layout = content.Layout();
    layout.anchoredPosition.y = std::clamp(height, lowest, 0.f);
    Layout::MarkDirty(content.GetObject());
}

Sequence ProgressionMapUI::PlayHitFoundAnimation(CardData& hitCard) {
    const CollectionRules collection = CollectionRules::Current();
    PackPool* pool = collection.CurrentPackPool();
    if (!pool) return Tweens::NewSequence();
    // The new hit is not yet counted, so the number of hits found is also the zero-based index of
    // its checkpoint: with two found, the target is card 2, the third.
    const int a = collection.CalculateHitsAmount(*pool);
    // The section last shown may be another pool's, with another number of checkpoints.
    Refresh();
    if (!_currentSection || a >= static_cast<int>(_currentSection->CardCheckpoints().size()))
        return Tweens::NewSequence();

    // Hidden only after the early returns, because the button comes back in OnComplete and an
    // empty sequence doesn't carry that handler.
    if (backButton) backButton->GetObject().SetActive(false);
    ProgressionMapCardCheckpoint& target = *_currentSection->CardCheckpoints()[static_cast<size_t>(a)];
    Sequence sequence = Tweens::NewSequence();
    // Only the alpha changes here; the flags that let touches through stay as Show or Hide left
    // them.
    if (_canvasGroup) sequence.Append(Tweens::Fade(*_canvasGroup, 1, 0.4f));
    sequence.AppendInterval(0.7f);
    if (path) sequence.Append(path->LightUpAnimation(CardKey(pool->AssetName(), a)));

    CardPreviewUI* preview = cardPreviewUI.Get();
    CanvasGroup* previewGroup = _cardPreviewUICanvasGroup.Get();
    // Ownership and upgrades are read now, not when the callback runs, so the preview shows the
    // state from before the hit. A card not yet owned is passed as -1.
    const int upgrades = collection.HasCard(&hitCard) ? collection.GetCardUpgradesAmount(&hitCard) : -1;
    // hitCard and target are held by reference and used while the sequence plays, so both must
    // outlive it.
    sequence.AppendCallback([preview, previewGroup, &hitCard, upgrades, &target] {
        if (!preview) return;
        if (previewGroup) previewGroup->alpha = 0;
        preview->SetData(&hitCard, upgrades);
        Transform& transform = preview->GetTransform();
        transform.SetPosition(target.GetTransform().Position());
        transform.SetLocalScale(glm::vec3(0.5f));
        preview->GetObject().SetActive(true);
    });
    if (preview) {
        // The card shrinks from the 0.5 set in the callback to 0.14, slowly at first and then
        // fast, which reads as a drop onto the slot.
        sequence.Append(Tweens::Scale(preview->GetTransform(), 0.14f, 0.4f).Ease(Ease::InExpo));
        if (previewGroup) sequence.Join(Tweens::Fade(*previewGroup, 1, 0.2f));
        sequence.Append(Tweens::PunchScale(preview->GetTransform(), glm::vec3(0.06f), 0.25f, 10, 1));
    }
    sequence.AppendInterval(0.8f);
    // Refresh drew this checkpoint as not found, so it is switched to found and current directly.
    sequence.AppendCallback([&target] { target.Refresh(true, true); });
    if (previewGroup) sequence.Join(Tweens::Fade(*previewGroup, 0, 0.3f));
    sequence.AppendInterval(1.3f);
    if (_canvasGroup) sequence.Append(Tweens::Fade(*_canvasGroup, 0, 0.3f));
    sequence.OnComplete([this, preview] {
        if (preview) preview->GetObject().SetActive(true);
        if (backButton) backButton->GetObject().SetActive(true);
    });
    return sequence;
}

}  // namespace UI::ProgressionMap

/*
 * Fills a row of image slots with type icons and fades the whole panel through its canvas group.
 * Slots are gathered on waking, reused by later calls and added when there are too few. `Show` and
 * `Hide` share one sequence, so the later call replaces the earlier.
 */
#include "minigames/physical/type_battle/battle_game_helper.h"

#include "collection/catalogue/battle_type_data.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace BattleGame {

namespace {

// Depth-first through all descendants, so slots follow the order of the hierarchy.
void CollectImages(Object& object, std::vector<Ref<Image>>& images) {
    for (const auto& child : object.Children()) {
        if (Image* image = child->Get<Image>()) images.emplace_back(*image);
        CollectImages(*child, images);
    }
}

}  // namespace

void BattleGameHelper::Awake() {
    _canvasGroup = GetObject().Get<CanvasGroup>();
    if (_canvasGroup) _canvasGroup->alpha = 0;
    if (listTransform) CollectImages(*listTransform, _typeImages);
    for (const Ref<Image>& image : _typeImages) image->GetObject().SetActive(false);
}

bool BattleGameHelper::Shown() const { return _canvasGroup && _canvasGroup->alpha > 0; }

void BattleGameHelper::Show(const std::vector<BattleTypeData*>& types, float delay) {
    // Without a prefab or a list no slots can be added, and types beyond the existing ones go
    // without an icon.
    while (_typeImages.size() < types.size() && typeImagePrefab && listTransform) {
        Image* image = nullptr;
        World::Current().Build([&] { image = &typeImagePrefab(*listTransform); });
        _typeImages.emplace_back(*image);
    }
    for (size_t i = 0; i < _typeImages.size(); ++i) {
        Image& slot = *_typeImages[i];
        const bool used = i < types.size();
        if (used) slot.sprite = Sprite::Load(types[i]->icon.path);
        // Slots left over from a longer list are switched off.
        slot.GetObject().SetActive(used);
    }
    if (!_canvasGroup) return;
    CanvasGroup& group = *_canvasGroup;
    _sequence.Kill();
    _sequence = Tweens::NewSequence();
    _sequence.AppendInterval(std::max(0.f, delay));
    _sequence.Append(Tweens::Value(group.alpha, 1, 0.4f, [&group](float alpha) { group.alpha = alpha; }));
    _sequence.LinkTo(*this);
}

// Also cancels a `Show` still waiting out its delay, so a quick answer means the hint does not
// appear.
void BattleGameHelper::Hide() {
    if (!_canvasGroup) return;
    CanvasGroup& group = *_canvasGroup;
    _sequence.Kill();
    _sequence = Tweens::NewSequence();
    _sequence.Append(Tweens::Value(group.alpha, 0, 0.2f, [&group](float alpha) { group.alpha = alpha; }));
    _sequence.LinkTo(*this);
}

}  // namespace BattleGame

/*
 * Fills and animates the pack popup through static calls that forward to the one registered
 * instance. Opening runs in a fixed order: buttons locked, cells filled, fan laid out, title set,
 * confirm button hidden, then the tweens, whose last callback unlocks the buttons. Cells and fan
 * slots are reused between openings, and being inactive is what marks them as free. Opening and
 * closing share one sequence, so starting either one drops the other.
 */
#include "ui/info/pack_info_ui.h"

#include <cstdlib>

#include "collection/catalogue/card_pack_data.h"
#include "collection/catalogue/card_rarity_data.h"
#include "collection/catalogue/card_set.h"
#include "core/l10n/localized_label.h"
#include "core/services/caches/sprite_loader.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "platform/log.h"
#include "ui/info/pack_info_cell.h"

namespace PackInfo {

void PackInfoUI::Awake() {
    // A second copy leaves before it subscribes or touches `_instance`, so the first one stays
    // registered.
    if (_instance && _instance != this) {
        Destroy(GetObject());
        return;
    }
    _instance = this;
    _canvas = GetObject().Get<Canvas>();
    if (backgroundImg) _backShowAlpha = backgroundImg->color.a;
    if (closeBtn) closeBtn->OnClick.Add(this, [] { HideInfo(); });
    if (_canvas) _canvas->SetEnabled(false);
}

void PackInfoUI::OnDestroy() {
    // Only the registered copy clears the pointer; a duplicate being destroyed leaves it alone.
    if (_instance == this) _instance = nullptr;
}

void PackInfoUI::ShowInfo(const CardPackData& pack, int packsAmount) {
    if (!_instance) return Log::Error("No pack information popup to show {}", pack.AssetName());
    _instance->Open(pack, packsAmount);
}

void PackInfoUI::HideInfo() {
    if (_instance) _instance->Close();
}

// An odd count has a middle icon, an even one skips 0: 3 gives -1, 0, 1 and 4 gives -2, -1, 1, 2.
// A count of 0 gives an empty list.
std::vector<int> PackInfoUI::FanSteps(int count) {
    std::vector<int> steps;
    if (count % 2 == 1) {
        for (int s = -(count - 1) / 2; s <= (count - 1) / 2; ++s) steps.push_back(s);
    } else {
        for (int s = -count / 2; s <= count / 2; ++s)
            if (s != 0) steps.push_back(s);
    }
    return steps;
}

void PackInfoUI::Open(const CardPackData& pack, int packsAmount) {
    if (_canvas) _canvas->SetEnabled(true);
    SetButtonsInteractable(false);
    // Drops a closing still under way, whose last callback would otherwise switch the canvas off
    // under the reopened popup.
    _animSequence.Kill();
    _animSequence = Tweens::NewSequence();

    FillCells(pack, packsAmount);
    LayOutFan(pack, packsAmount);
    if (titleTxt) {
        const LocalizedString setName = pack.set ? pack.set->displayName : LocalizedString();
        titleTxt->SetText(titleString, {LocalizedVariable(setName), LocalizedVariable(pack.displayName)});
    }
    // Each opening starts without the confirm button, so `ShowButton` has to be called after
    // `ShowInfo`.
    if (confirmBtn) confirmBtn->GetObject().SetActive(false);

    if (backgroundImg) _animSequence.Join(Tweens::Fade(*backgroundImg, _backShowAlpha, showTime).From(0.f));
    if (popupTrans)
        _animSequence.Join(Tweens::Scale(popupTrans->transform, 1.f, showTime).From(0.f).Ease(Ease::OutSine));
    _animSequence.AppendCallback([this] { SetButtonsInteractable(true); });
}

void PackInfoUI::Close() {
    _animSequence.Kill();
    _animSequence = Tweens::NewSequence();
    SetButtonsInteractable(false);
    if (backgroundImg) _animSequence.Join(Tweens::Fade(*backgroundImg, 0, showTime).From(_backShowAlpha));
    if (popupTrans) _animSequence.Join(Tweens::Scale(popupTrans->transform, 0.f, showTime).From(1.f));
    // The canvas goes off only after the tweens, or the closing would not be seen.
    _animSequence.AppendCallback([this] {
        if (_canvas) _canvas->SetEnabled(false);
    });
}

void PackInfoUI::FillCells(const CardPackData& pack, int packsAmount) {
    // Old cells are hidden rather than destroyed, which hands them back to `FreeCell`.
    for (Object* container : {guaranteedContainer.Get(), chancesContainer.Get()})
        if (container)
            for (const auto& child : container->Children()) child->SetActive(false);

    for (const auto& [rarity, info] : pack.dropInfos) {
        if (!rarity) continue;
        const Sprite* badge = SpriteLoader::GetCachedSprite(rarity->icon);
        // Three packs with a minimum of 2 read "X6", while a chance of 25 stays "25%" for any
        // number of packs. A rarity can stand in both lists, or in neither when both figures are
        // below 1.
        if (info.MinDropAmount() >= 1 && guaranteedContainer)
            FreeCell(*guaranteedContainer)
                .Setup(badge, "X" + std::to_string(info.MinDropAmount() * packsAmount), rarity->Name());
        if (info.DropChance() >= 1 && chancesContainer)
            FreeCell(*chancesContainer).Setup(badge, std::to_string(info.DropChance()) + "%", rarity->Name());
    }
}

// Returns the first inactive cell, or builds one when all are in use. The caller must run `Setup`
// before asking again, as an active cell is what keeps it from being handed out twice.
// `packInfoCellPrefab` must be set by then.
PackInfoCell& PackInfoUI::FreeCell(Object& container) {
    for (const auto& child : container.Children())
        if (!child->ActiveSelf())
            if (PackInfoCell* cell = child->Get<PackInfoCell>()) return *cell;
    return packInfoCellPrefab(container);
}

void PackInfoUI::LayOutFan(const CardPackData& pack, int packsAmount) {
    for (const Ref<Image>& icon : packIcons)
        if (icon) icon->GetTransform().Parent()->GetObject().SetActive(false);
    const std::vector<int> steps = FanSteps(packsAmount);
    const Sprite* sprite = SpriteLoader::GetCachedSprite(pack.Graphics.Icon);
    // A count beyond the authored slots shows as many as there are.
    for (size_t j = 0; j < steps.size() && j < packIcons.size(); ++j) {
        Image* icon = packIcons[j].Get();
        if (!icon) continue;
        Transform& transform = icon->GetTransform();
        // The tilt keeps the step's sign while the drop uses its size, so both sides hang evenly:
        // with `rot` 15 and `yOffset` 20, step -2 turns by -30 degrees and sits 40 lower.
        transform.SetEulerAngles({0, 0, rot * static_cast<float>(steps[j])});
        transform.SetLocalPosition({0, -yOffset * static_cast<float>(std::abs(steps[j])), 0});
        icon->sprite = sprite;
        transform.Parent()->GetObject().SetActive(true);
    }
}

void PackInfoUI::ShowButton(std::function<void()> callback, std::string text, std::optional<glm::vec4> colour,
                            const Sprite* icon) {
    if (!confirmBtn) return;
    confirmBtn->GetObject().SetActive(true);
    // Handlers pile up on the event, so those of an earlier call are removed first; otherwise an
    // old callback would run again with the new one.
    confirmBtn->OnClick.Clear();
    if (callback) confirmBtn->OnClick.Add(this, std::move(callback));
    confirmBtn->OnClick.Add(this, [] { HideInfo(); });
    if (confirmButtonTxt) {
        confirmButtonTxt->SetText(std::move(text));
        // Without a colour the text turns opaque white, which also undoes the colour of an earlier
        // call.
        confirmButtonTxt->color = colour.value_or(glm::vec4(1));
    }
    if (confirmButtonIcon) confirmButtonIcon->GetObject().SetActive(icon != nullptr);
}

// Covers the confirm button even while it is hidden, so one shown during the opening stays locked
// until the opening ends.
void PackInfoUI::SetButtonsInteractable(bool interactable) {
    if (closeBtn) closeBtn->SetInteractable(interactable);
    if (confirmBtn) confirmBtn->SetInteractable(interactable);
}

}  // namespace PackInfo

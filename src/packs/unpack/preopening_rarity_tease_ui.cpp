/*
 * Picks the highest rarity in the current pack's odds and shows its badge, name and chance while
 * the pack is still closed. Awake hooks Show to the unpack state's entry and Hide to the
 * pack-opened event; Release takes both off again. Both fades go through the one _fade handle,
 * killed before a new one starts, so a fade-in still running cannot pull against the fade-out. The
 * canvas stays disabled until the first time Show finds a rarity.
 */
#include "packs/unpack/preopening_rarity_tease_ui.h"

#include "collection/catalogue/card_pack_data.h"
#include "collection/catalogue/card_rarity_data.h"
#include "collection/save/collection_rules.h"
#include "core/l10n/localized_label.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_tweens.h"
#include "packs/unpack/unpack_state.h"

void PreopeningRarityTeaseUI::Awake() {
    _canvas = GetObject().Get<Canvas>();
    _canvasGroup = GetObject().Get<CanvasGroup>();
    if (UnpackState* state = UnpackState::Instance()) state->OnEnter.Add(this, &PreopeningRarityTeaseUI::Show);
    UnpackState::OnPackOpened.Add(this, &PreopeningRarityTeaseUI::Hide);
    if (_canvas) _canvas->SetEnabled(false);
}

void PreopeningRarityTeaseUI::Release() {
    if (UnpackState* state = UnpackState::Instance()) state->OnEnter.RemoveAll(this);
    UnpackState::OnPackOpened.RemoveAll(this);
}

void PreopeningRarityTeaseUI::Show() {
    std::vector<CardData*> cards;
    std::vector<ExtraCards::Data::ExtraCardData*> extraCards;
    const CardPackData* pack = CollectionRules::Current().GetCurrentPack(cards, extraCards);
    if (!pack) return;
    const CardRarityData* best = nullptr;
    int chance = 0;
    // Entries without a rarity are skipped, and on equal index the later entry wins, with its own
    // chance: indices 2, 4, 4 end on the third entry.
    for (const auto& [rarity, info] : pack->dropInfos)
        if (rarity && (!best || rarity->index >= best->index)) {
            best = rarity;
            chance = info.DropChance();
        }
    if (!best) return;
    if (badgeImg && best->badgeImage.IsSet()) badgeImg->sprite = Sprite::Load(best->badgeImage.path);
    if (rarityNameTxt) rarityNameTxt->SetText(best->Name());
    if (messageTxt) {
        messageTxt->SetText(messageLocalizedStr, {LocalizedVariable(chance)});
        // Set on each showing, so a super pack's colour does not stay on for the next ordinary
        // pack.
        if (Label* label = messageTxt->GetObject().Get<Label>())
            label->color = pack->IsSuperPack() ? superPackTextColor : glm::vec4(1);
    }
    if (_canvas) _canvas->SetEnabled(true);
    _fade.Kill();
    if (_canvasGroup) _fade = Tweens::Fade(*_canvasGroup, 1, showTime).From(0.f);
}

void PreopeningRarityTeaseUI::Hide() {
    _fade.Kill();
    // With the default showTime of 0.3 the fade-out takes 0.24 s.
    if (_canvasGroup) _fade = Tweens::Fade(*_canvasGroup, 0, 0.8f * showTime).Ease(Ease::InCubic);
}

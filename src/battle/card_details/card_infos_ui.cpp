/*
 * Runs the single card details overlay. The static operations reach it through `_instance`, which
 * `Awake` registers, and `Show` fills in the texts and blocks, folds the column and starts the
 * opening sequence. `Arm` only stores the main button's state, which `Show` reads, so the button
 * has to be armed before the card is shown. `Close` undoes what an opening, an arming or the
 * tutorial left behind.
 */
#include "battle/card_details/card_infos_ui.h"

#include "battle/abilities/tournament_battle_ability.h"
#include "collection/catalogue/card_data.h"
#include "collection/views/card_preview_ui.h"
#include "core/l10n/localized_label.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_tweens.h"
#include "modes/ascension/perks.h"

namespace {

const Sprite* Picture(const std::string& path) { return path.empty() ? nullptr : Sprite::Load(path); }

// A null `title` hides the title label; a block built without one skips that step.
void ShowInfo(CardInfosUI::Abilityinfo& info, const std::string& icon, const LocalizedString* title,
              const LocalizedString& description) {
    info.container->SetActive(true);
    info.mainIcon->sprite = Picture(icon);
    if (info.title) {
        info.title->GetObject().SetActive(title != nullptr);
        if (title) info.title->SetText(*title);
    }
    info.description->SetText(description);
}

}  // namespace

CardInfosUI::~CardInfosUI() {
    // Clears the pointer only while it still names this overlay, so one registered later stays
    // reachable.
    if (_instance == this) _instance = nullptr;
}

void CardInfosUI::Awake() {
    _instance = this;
    if (Image* back = GetObject().Get<Image>()) {
        _backImg = back;
        // The backdrop's built alpha becomes the target of each opening fade, so it is read before
        // `SetBackdropAlpha` first zeroes it.
        _maxAlpha = back->color.a;
    }
    closeBtn->OnClick.Add(this, [] { CloseUI(); });
    // Hidden but still registered: `Live` finds the overlay while it is inactive.
    GetObject().SetActive(false);
}

void CardInfosUI::OnDestroy() { _sequence.Kill(); }

CardInfosUI* CardInfosUI::Live() {
    if (!_instance) throw std::logic_error("The card details overlay is not in the scene");
    return _instance;
}

void CardInfosUI::ShowCard(const CardData& card, int upgradesAmount, const Ascension::Perks::Perk* perk) {
    Live()->Show(card, upgradesAmount, perk);
}

void CardInfosUI::SetButton(ButtonType type, const LocalizedString& message, std::function<void()> callback) {
    Live()->Arm(type, message, std::move(callback));
}

void CardInfosUI::CloseUI() { Live()->Close(); }
void CardInfosUI::ShowTutorialInfos() { Live()->ShowTutorial(); }
void CardInfosUI::HideTutorialInfos() { Live()->HideTutorial(); }
void CardInfosUI::DisableCloseButton() { Live()->closeBtn->SetInteractable(false); }

// These queries answer false or null without an overlay, whereas the operations above throw
// through `Live`.
bool CardInfosUI::IsVisible() { return _instance && _instance->GetObject().ActiveSelf(); }
Object* CardInfosUI::Root() { return _instance ? &_instance->GetObject() : nullptr; }
Object* CardInfosUI::MainButtonObject() { return _instance ? &_instance->mainBtn->GetObject() : nullptr; }
Object* CardInfosUI::RealPowerRootObj() { return _instance ? _instance->realPowerTxt->GetObject().Parent() : nullptr; }
Object* CardInfosUI::PurePowerObj() { return _instance ? _instance->purePowerObj.Get() : nullptr; }
Object* CardInfosUI::AbilityObj() { return _instance ? _instance->abilityObj.Get() : nullptr; }

void CardInfosUI::Show(const CardData& card, int upgradesAmount, const Ascension::Perks::Perk* perk) {
    GetObject().SetActive(true);
    closeBtn->SetInteractable(true);
    SetBackdropAlpha(0);
    // The flag is applied only here. Arming while the overlay is open changes the face, label and
    // action, but not whether the button is shown.
    mainBtn->GetObject().SetActive(_buttonEnabled);

    previewCard->SetData(&card, upgradesAmount);
    previewCard->SetGraphic();
    realPowerTxt->SetText(std::to_string(card.GetRealPower(upgradesAmount)));
    purePowerTxt->SetText(std::to_string(card.GetPurePower(upgradesAmount)));
    ShowAbility(card, perk);

    // Transparent yet interactable: the close button already works during the opening animation.
    SetButtonsShown(false, true);
    // The layout is rebuilt at full scale, because a close halfway through the opening may have
    // left the column at, say, 0.5; only then is it folded to 0 for the animation.
    infoSectionTrans->transform.SetLocalScale(glm::vec3(1));
    Layout::ForceRebuild(*infoSectionTrans);
    infoSectionTrans->transform.SetLocalScale(glm::vec3(0));
    PlayOpening();
}

void CardInfosUI::ShowAbility(const CardData& card, const Ascension::Perks::Perk* perk) {
    // Both blocks go off first, so nothing of the previous card stays when this one has no perk or
    // ability.
    perkInfo.container->SetActive(false);
    abilityInfo.container->SetActive(false);
    // With a perk, the card's own ability is passed over, even when the perk affects none.
    const TournamentBattle::TournamentBattleAbility* ability = perk ? perk->AffectedAbility() : card.ability;
    if (perk) ShowInfo(perkInfo, perk->Icon().path, nullptr, perk->SpecificDescriptionLStr());
    if (ability) {
        const LocalizedString name = ability->DisplayNameText();
        ShowInfo(abilityInfo, ability->icon.path, &name, ability->description);
    }
}

// With `animTime` 0.4 the column unfolds over 0.4 s, the backdrop fades in beside it over 0.2 s,
// and the buttons follow for another 0.2 s.
void CardInfosUI::PlayOpening() {
    _sequence.Kill();
    Transform& column = infoSectionTrans->transform;
    _sequence = Tweens::NewSequence();
    _sequence.Append(Tweens::Scale(column, 1.f, animTime).Ease(Ease::InOutSine));
    if (_backImg) _sequence.Join(Tweens::Fade(*_backImg, _maxAlpha, animTime / 2));
    _sequence.Append(Tweens::Fade(*buttonsCg, 1.f, animTime / 2));
    _sequence.AppendCallback([this] { Layout::ForceRebuild(*infoSectionTrans); });
    _sequence.LinkTo(*this);
}

void CardInfosUI::Arm(ButtonType type, const LocalizedString& message, std::function<void()> callback) {
    _buttonEnabled = true;
    // A type without a sprite, or a button without a face image, keeps its present look.
    if (auto sprite = _buttonSprites.find(type); sprite != _buttonSprites.end())
        if (Object* face = mainBtn->face.Get())
            if (Image* image = face->Get<Image>()) image->sprite = Sprite::Load("images/ui/" + sprite->second);
    mainBtnTxt->SetText(message);
    // Arming twice would otherwise leave two handlers, and one click would run both.
    mainBtn->OnClick.RemoveAll(this);
    _mainAction = std::move(callback);
    mainBtn->OnClick.Add(this, [this] {
        // The action may open the overlay anew (a next card); the close comes first so that opening stands.
        std::function<void()> action = std::move(_mainAction);
        Close();
        // Runs from the local copy, so the action may arm the button again and replace
        // `_mainAction` meanwhile.
        if (action) action();
    });
}

void CardInfosUI::Close() {
    _buttonEnabled = false;
    // Killed before the alphas are reset, or the running sequence would write over them.
    _sequence.Kill();
    SetButtonsShown(false, false);
    SetBackdropAlpha(0);
    HideTutorial();
    GetObject().SetActive(false);
}

void CardInfosUI::SetButtonsShown(bool shown, bool interactable) {
    buttonsCg->alpha = shown ? 1.f : 0.f;
    buttonsCg->interactable = interactable;
}

void CardInfosUI::SetBackdropAlpha(float alpha) {
    if (_backImg) _backImg->color.a = alpha;
}

// Copies the number already on display, so it belongs after `ShowCard`. The tutorial box replaces
// the real power box, while the other two blocks pulse until `HideTutorial`.
void CardInfosUI::ShowTutorial() {
    realPowTutTxt->SetText(realPowerTxt->Text());
    tutorialObj->SetActive(true);
    RealPowerRootObj()->SetActive(false);
    for (Object* block : {purePowerObj.Get(), abilityObj.Get()})
        Tweens::PunchScale(block->transform, glm::vec3(0.3f), 1, 0, 0).Ease(Ease::InOutSine).Forever();
}

void CardInfosUI::HideTutorial() {
    RealPowerRootObj()->SetActive(true);
    for (Object* block : {purePowerObj.Get(), abilityObj.Get()}) {
        // No handle to the endless pulses is kept, so they are killed by object; one stopped
        // midway leaves an odd size, hence the scale reset.
        Tweens::Kill(*block);
        block->transform.SetLocalScale({1, 1, 0});
    }
    tutorialObj->SetActive(false);
}

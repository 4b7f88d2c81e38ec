/*
 * Keeps the shop overlay's buttons in step with the selected pack and the player's Money. Pack
 * selection, currency changes and the first-visit top-up all lead to `CheckButtonsAvailability`,
 * which reads the save afresh and stores the answer in `_canBuy`. Entering the shop refreshes the
 * level text. A buy click is passed on to the shop state, while a play click goes to the challenge
 * offer when one is due and otherwise to the current mini-game.
 */
#include "packs/shop/shop_ui.h"

#include "collection/catalogue/card_pack_data.h"
#include "collection/catalogue/pack_pool.h"
#include "collection/currencies/currency.h"
#include "collection/currencies/currency_manager.h"
#include "collection/save/collection_rules.h"
#include "core/l10n/l10n.h"
#include "core/l10n/localized_label.h"
#include "core/saves/save_load_manager.h"
#include "core/saves/sections/minigames_save.h"
#include "core/saves/sections/player_save.h"
#include "core/states/game_state_manager.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "packs/shop/shop_state.h"
#include "ui/tab_bar/tab_bar.h"
#include "ui/transitions/settings_ui.h"

namespace {

/// The mini-games section, when the save store is running.
MinigamesSave* Minigames() { return SaveLoadManager::Exists() ? &SaveLoadManager::Instance().minigamesSave : nullptr; }

}  // namespace

void ShopUI::Awake() {
    TabUI::Awake();
    _canvas = GetObject().Get<Canvas>();
    if (playButton) playButton->OnClick.Add(this, &ShopUI::OnPlayButtonClicked);
    if (buyButton) buyButton->OnClick.Add(this, &ShopUI::OnBuyButtonClicked);
    // This event and the currency one are static and outlive the component, so `OnDestroy` has to
    // take it off both.
    ShopState::OnPackSelected.Add(this, &ShopUI::OnPackSelected);
    if (ShopState* shop = ShopState::Instance()) {
        shop->OnEnter.Add(this, &ShopUI::OnShopEnter);
        shop->OnExit.Add(this, &ShopUI::Close);
    }
    CurrencyManager::OnCurrencyModified.Add(this, &ShopUI::OnCurrencyModified);
    Close();
}

void ShopUI::OnDestroy() {
    ShopState::OnPackSelected.RemoveAll(this);
    CurrencyManager::OnCurrencyModified.RemoveAll(this);
    if (ShopState* shop = ShopState::Instance()) {
        shop->OnEnter.RemoveAll(this);
        shop->OnExit.RemoveAll(this);
    }
}

void ShopUI::Open() {
    if (_canvas) _canvas->SetEnabled(true);
}

void ShopUI::Close() {
    if (_canvas) _canvas->SetEnabled(false);
}

void ShopUI::OnShopEnter() {
    const MinigamesSave* minigames = Minigames();
    // `levelTotal` counts from 0 and the label from 1: a total of 4 shows level 5, and without a
    // save store it shows level 1.
    if (playTxt) playTxt->SetText(gameLevelString, {L10n::Int((minigames ? minigames->levelTotal : 0) + 1)});
    TopUpFirstVisit();
}

void ShopUI::TopUpFirstVisit() {
    const CollectionRules rules = CollectionRules::Current();
    PlayerSave& player = rules.Player();
    // The balance is set, not added to: 40 Money becomes 125, and a player with 125 or more is
    // left alone.
    if (player.TutorialCompleted() || rules.HitTimelineCounter() != 0 || player.GetCurrency<Money>() >= FirstVisitMoney)
        return;
    const Money* money = CurrencyManager::GetCurrency<Money>();
    if (!money) return;
    player.SetCurrency(*money, FirstVisitMoney, true);
    // Listeners get the new balance, not the difference.
    OnCohorixMoneyChanged.Raise(*money, FirstVisitMoney);
    CheckButtonsAvailability();
}

void ShopUI::OnPackSelected(CardPackData& pack) {
    // Only the address is kept, so the pack has to outlive the overlay.
    _currentPackData = &pack;
    CheckButtonsAvailability();
}

void ShopUI::OnCurrencyModified(const Currency&, int) { CheckButtonsAvailability(); }

void ShopUI::CheckButtonsAvailability() {
    const CollectionRules rules = CollectionRules::Current();
    // Until a pack has been selected, the pool's progression pack stands in, and it stays until a
    // selection replaces it.
    if (!_currentPackData)
        if (const PackPool* pool = rules.CurrentPackPool()) _currentPackData = pool->progressionPack;
    if (!_currentPackData) return;
    _canBuy = rules.Player().HasCurrency<Money>(_currentPackData->price);
    if (buyButtonText) buyButtonText->SetText(std::to_string(_currentPackData->price));
    if (buyButton) buyButton->SetInteractable(_canBuy);
    if (buyGlow) buyGlow->SetActive(_canBuy && !buttonsGlowDisabled);
    if (playGlow) playGlow->SetActive(!_canBuy && !buttonsGlowDisabled);
    // During the tutorial the play button disappears once the pack is affordable, which leaves
    // buying as the way on. Afterwards both buttons stay visible.
    if (rules.Player().TutorialCompleted()) {
        if (buyButton) buyButton->GetObject().SetActive(true);
        if (playButton) playButton->GetObject().SetActive(true);
    } else if (playButton) {
        playButton->GetObject().SetActive(!_canBuy);
    }
}

void ShopUI::OnBuyButtonClicked() {
    OnBuyButtonClick.Raise();
    if (ShopState* shop = ShopState::Instance()) shop->BuyAndUnpackCurrentPack();
}

void ShopUI::OnSettingsButtonClicked() {
    if (SettingsUI* settings = SettingsUI::Instance()) settings->Show();
}

void ShopUI::OnNextMatchButtonClicked() {
    if (TabBarTool::TabBar::Exists()) TabBarTool::TabBar::Instance().SelectTab(TabBarTool::Tab::BattleSelector);
}

void ShopUI::OnPlayButtonClicked() {
    OnPlayButtonClick.Raise();
    // An unset `std::function` throws when called, hence the test before each call. A due
    // challenge takes the place of the mini-game.
    if (canDoChallengeLevel && canDoChallengeLevel()) {
        if (challengeLevelOffer) challengeLevelOffer();
        return;
    }
    const MinigamesSave* minigames = Minigames();
    // With three games, indices 0 to 2 pass; an empty list lets none through.
    if (!minigames || minigames->currentGameIdx < 0 ||
        minigames->currentGameIdx >= static_cast<int>(minigames->gamesProgress.size()))
        return;
    GameStateManager::SetStateWithTransition(minigames->gamesProgress[minigames->currentGameIdx].minigameTypeName);
}

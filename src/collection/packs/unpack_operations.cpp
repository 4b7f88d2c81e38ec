/*
 * Implements the steps that recipes chain together, each working on the one shared result. The hit
 * step obeys the flag settled before the recipe ran and rolls for itself only when that flag is
 * false. The extra-card step also depends on saved progress and can change it. The fill step
 * subtracts what is already there from the pack's size, so it has to run last, and it makes up
 * with commons for steps that added nothing.
 */
#include "collection/catalogue/card_pack_data.h"
#include "collection/extra_cards/extra_card_data.h"
#include "collection/packs/lucky_spin_gate.h"
#include "collection/packs/unpack_pipeline.h"
#include "collection/packs/unpack_util.h"
#include "collection/save/collection_rules.h"
#include "core/saves/sections/player_save.h"
#include "core/services/random/random.h"
#include "platform/log.h"

namespace Unpack_Game::UnpackPipeline {

using Type = PackPool::CardPoolType;

void AddHitOperation::Invoke(UnpackPipelineData& data) {
    const ::PackPool& pool = data.PackPool();
    std::vector<CardData*>& cards = data.Result->Cards;
    if (data.IsHitPack) {
        Log::Info("<color=#42e3f5><b>Pack {} is a Hit!</b></color>", data.PackCounter);
        UnpackUtil::AddNewCard(pool, Type::Hit, *data.Collection, cards, data.DebugActive);
        return;
    }
    const float duplicateProbability = pool.duplicateHitProbability;
    if (Random::Value() < duplicateProbability) {
        Log::Info("<color=#42e3f5><b>Pack {} is a Hit/PreviousHit Duplicate! ({})</b></color>", data.PackCounter,
                  duplicateProbability);
        UnpackUtil::AddUpgradeDuplicateCard(pool, *data.Collection, cards, data.DebugActive);
        return;
    }
    Log::Info("<color=#42e3f5><b>Pack {} is not a Hit! ({})</b></color>", data.PackCounter, duplicateProbability);
    const auto* previousHits = pool.CardPoolsByType().TryGet(Type::PreviousHit);
    // The roll stands first in the condition, so it is spent even when the pool has no previous
    // hits. It is reached only after the duplicate roll fails: with a duplicate probability of
    // 0.3, the chance here is 0.7 times 0.1, or 0.07 overall.
    if (Random::Value() < PreviousHitNewProb && previousHits && !previousHits->empty()) {
        Log::Info("<color=#42e3f5><b>Pack {} is a PreviousHit!</b></color>", data.PackCounter);
        UnpackUtil::AddNewCard(pool, Type::PreviousHit, *data.Collection, cards, data.DebugActive);
    }
}

namespace {

bool IsCurrencyOf(const ExtraCards::Data::ExtraCardData& card, std::string_view kind) {
    const auto* currency = dynamic_cast<const ExtraCards::Data::CurrencyECData*>(&card);
    return currency && currency->CurrencyKind() == kind;
}

bool TicketFilter(const ExtraCards::Data::ExtraCardData& card) { return IsCurrencyOf(card, "Ticket"); }

/// Ability upgrades, and currency cards of anything but tickets (or of no currency).
bool NonTicketFilter(const ExtraCards::Data::ExtraCardData& card) {
    // A card that is neither an ability upgrade nor a currency card is refused as well.
    if (dynamic_cast<const ExtraCards::Data::AbilityUpgradeECData*>(&card)) return true;
    const auto* currency = dynamic_cast<const ExtraCards::Data::CurrencyECData*>(&card);
    return currency && currency->CurrencyKind() != "Ticket";
}

bool GemCardFilter(const ExtraCards::Data::ExtraCardData& card) { return IsCurrencyOf(card, "Gem"); }

}  // namespace

void MaybeAddExtraCardOperation::Invoke(UnpackPipelineData& data) {
    CollectionRules rules = CollectionRules::Current();
    const CollectionSave& save = rules.Save();
    // In the first pool of the first set a counter of 2 gives no extra card and 3 goes on. The
    // saved counter is read, not the one in the data, so a shop pack's fixed counter does not get
    // past this test.
    if (save.currentSetIndex == 0 && save.currentPackPoolIndex == 0 && save.hitTimelineCounter < 3) return;
    auto& extraCards = data.Result->ExtraCards;
    if (!LuckySpinGate::IsUnlocked()) {
        UnpackUtil::AddExtraCard(*data.Pack, extraCards, true, NonTicketFilter);
        return;
    }
    if (!rules.Player().FirstLuckySpinTicketReceived()) {
        // Without an empty outcome the ticket cards compete only with each other. The flag set
        // next sends later openings to the unfiltered draw.
        UnpackUtil::AddExtraCard(*data.Pack, extraCards, false, TicketFilter);
        rules.Player().SetFirstLuckySpinTicketReceived(true);
        return;
    }
    UnpackUtil::AddExtraCard(*data.Pack, extraCards, true, nullptr);
}

void FillWithCommonsOperation::Invoke(UnpackPipelineData& data) {
    // Extra cards take up places too: a pack of 5 holding one card and one extra card gets 3
    // commons. Zero or less adds nothing.
    const int amount = data.CardsAmount() - static_cast<int>(data.Result->Cards.size()) -
                       static_cast<int>(data.Result->ExtraCards.size());
    UnpackUtil::FillWithCommonCards(data.PackPool(), *data.Collection, data.Result->Cards, amount, data.DebugActive);
}

void AddSpecialOperation::Invoke(UnpackPipelineData& data) {
    UnpackUtil::AddNewCard(data.PackPool(), Type::Special, *data.Collection, data.Result->Cards, data.DebugActive);
}

void AddGemCardOperation::Invoke(UnpackPipelineData& data) {
    UnpackUtil::AddExtraCard(*data.Pack, data.Result->ExtraCards, false, GemCardFilter);
}

void AddNewCommonOperation::Invoke(UnpackPipelineData& data) {
    UnpackUtil::AddNewCard(data.PackPool(), Type::Common, *data.Collection, data.Result->Cards, data.DebugActive);
}

}  // namespace Unpack_Game::UnpackPipeline

#pragma once

#include <functional>
#include <set>
#include <vector>

#include "collection/catalogue/pack_pool.h"

class CardData;
class CardPackData;
namespace ExtraCards::Data {
class ExtraCardData;
}

/// The draws that pack recipes are made of. `cards` is the pack's card list so far (draws skip what it holds, but for
/// the upgrade draw), `collection` the owned cards. Each card draw makes exactly one integer draw when it finds a
/// candidate, and falls back as its comment says; a kind with no candidate left adds nothing.
namespace UnpackUtil {

using Collection = std::set<const CardData*>;
using ExtraCardFilter = std::function<bool(const ExtraCards::Data::ExtraCardData&)>;

/// Any card of the kind.
CardData* AddCard(const PackPool& pool, PackPool::CardPoolType type, const Collection& collection,
                  std::vector<CardData*>& cards, bool debugActive);
/// An unowned card; else an owned one; else any.
CardData* AddNewCard(const PackPool& pool, PackPool::CardPoolType type, const Collection& collection,
                     std::vector<CardData*>& cards, bool debugActive);
/// An owned card; else any.
CardData* AddDuplicateCard(const PackPool& pool, PackPool::CardPoolType type, const Collection& collection,
                           std::vector<CardData*>& cards, bool debugActive);
/// An owned hit or previous hit that a duplicate would still upgrade (its latest stage); else any common card.
CardData* AddUpgradeDuplicateCard(const PackPool& pool, const Collection& collection, std::vector<CardData*>& cards,
                                  bool debugActive);
void FillWithCommonCards(const PackPool& pool, const Collection& collection, std::vector<CardData*>& cards, int amount,
                         bool debugActive);
/// One weighted draw over the pack's extra-card weights that pass `filter` (all without one). With `canFail` an
/// empty outcome weighs 100 minus their sum, so weights read as percent. No accepted card and no `canFail`: no draw.
void AddExtraCard(const CardPackData& pack, std::vector<ExtraCards::Data::ExtraCardData*>& extraCards, bool canFail,
                  const ExtraCardFilter& filter);

/// Every owned hit or previous hit of the pools reached so far that a duplicate would still upgrade, once each.
std::vector<CardData*> GetAllUpgradableCards();
/// Whether a duplicate of this owned card would still upgrade its latest stage.
bool FilterDuplicates(const CardData* card, const Collection& collection);
/// The card's latest stage that is not fully upgraded: fully upgraded stages give way to their evolution.
CardData* SubstituteEvolutions(CardData* card);

}  // namespace UnpackUtil

#pragma once

#include <set>
#include <vector>

#include "collection/catalogue/pack_pool.h"

class CardData;
class CardPackData;
class CardSet;

/// Read-only questions the content rules ask of the linked catalogue.
namespace CatalogueQueries {

/// Every pool of every set of the root, in progression order.
std::vector<PackPool*> AllPools();
/// The distinct cards of a pool's kind.
std::set<const CardData*> CardsOf(const PackPool& pool, PackPool::CardPoolType type);
/// The pool kinds that a pack's recipe draws from.
std::vector<PackPool::CardPoolType> KindsDrawnBy(const CardPackData& pack);
/// "ScriptableData/...json" of an object, or "null".
std::string Name(const Asset* asset);

}  // namespace CatalogueQueries

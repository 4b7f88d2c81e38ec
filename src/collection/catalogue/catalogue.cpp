/*
 * Holds the behaviour of the catalogue's assets: how cards, rarities, sets, pools, packs and the
 * global root are archived, queried and linked. The Fields methods name what is stored; back-links
 * such as a card's set and index are left out and filled in at run time. Linking starts at a set,
 * which claims its cards, pools and gadgets, while each pool claims its packs and promo box. A
 * claim is recognised by a back-link that is already filled, so everything has to be reset before
 * sets are linked anew. Drawing a card works on a pool's lists, the player's collection and the
 * cards drawn so far.
 */
#include <algorithm>

#include "battle/abilities/tournament_battle_ability.h"
#include "collection/catalogue/battle_type_data.h"
#include "collection/catalogue/card_data.h"
#include "collection/catalogue/card_pack_data.h"
#include "collection/catalogue/card_rarity_data.h"
#include "collection/catalogue/card_set.h"
#include "collection/catalogue/catalogue_types.h"
#include "collection/catalogue/global_data.h"
#include "collection/catalogue/pack_pool.h"
#include "collection/extra_cards/extra_card_data.h"
#include "collection/packs/card_pack_variant.h"
#include "core/services/random/game_util.h"
#include "engine/data/archive.h"
#include "engine/localisation/localisation.h"
#include "platform/log.h"

// Here and in the other Fields methods the quoted name is the key a value is stored under.
// Renaming a key cuts the field off from data already written with the old one.
void UpgradeSystem::UpgradeTier::Fields(Archive& archive) {
    archive("realPowerIncrement", realPowerIncrement);
    archive("evolve", evolve);
    archive("evolutionCard", evolutionCard);
}

// The key is built from displayName, so editing that text also changes which entry is looked up. A
// promo box uses its asset name instead, and its text can change freely.
std::string CardRarityData::Name() const {
    return Localisation::TextOr("Catalogue", "rarity-" + Localisation::EntryKey(displayName), displayName);
}

std::string PromoBoxData::Name() const { return Localisation::TextOr("Catalogue", "box-" + AssetName(), displayName); }

// Two different rarities with the same index also compare as 0, so a result of 0 does not prove
// identity. Index 2 against index 5 gives -1.
int CardRarityData::CompareTo(const CardRarityData* other) const {
    if (other == this) return 0;
    if (!other) return 1;
    return index < other->index ? -1 : index > other->index ? 1 : 0;
}

void CardRarityData::Fields(Archive& archive) {
    archive("index", index);
    archive("displayName", displayName);
    archive("badgeImage", badgeImage);
    archive("badgeMaterial", badgeMaterial);
    archive("icon", icon);
    archive("color", color);
    archive("defaultMaterial", defaultMaterial);
    archive("shinyMaterial", shinyMaterial);
    archive("parallax3DMaterial", parallax3DMaterial);
    archive("evolutionMaterial", evolutionMaterial);
    archive("overrideCardColor", overrideCardColor);
    archive("cardColor", cardColor);
    archive("colorCategory", colorCategory);
    archive("borderTexture", borderTexture);
    archive("HoloMaskTexture", HoloMaskTexture);
}

// The override test also checks that there is a rarity, which is what makes the dereference valid
// here and in GetColorCategory.
glm::vec4 CardData::CardColor() const { return IsColorCategoryOverridden() ? rarity->cardColor : cardColor; }

ColorCategory CardData::GetColorCategory() const {
    return IsColorCategoryOverridden() ? rarity->colorCategory : colorCategory;
}

bool CardData::IsColorCategoryOverridden() const { return rarity && rarity->overrideCardColor; }

// Tiers count from 0: with three tiers, 0 to 2 are valid and 3 gives -1. The -1 is a marker and
// must not be added to a power; GetRealPower reads the tiers directly and never meets it.
int CardData::RealPowerIncrement(int upgradesAmount) const {
    if (upgradesAmount < 0 || upgradesAmount >= NumberOfUpgrades()) return -1;
    return upgradeTiers[upgradesAmount].realPowerIncrement;
}

// CanEvolve looks at the last tier, so a card whose last tier has no evolution card gets false for
// every tier, even one that names a card. The tier's evolve flag plays no part.
bool CardData::EvolveAtUpgrade(int upgradesAmount) const {
    return CanEvolve() && upgradesAmount >= 0 && upgradesAmount < NumberOfUpgrades() &&
           upgradeTiers[upgradesAmount].evolutionCard != nullptr;
}

// Changes the stored base, so repeated calls compound: 5 percent on 30 is 1.5, rounded up to 2,
// giving 32; another 5 percent adds 1.6, again rounded to 2, giving 34. The tiers' increments are
// not scaled.
void CardData::IncreaseRealPower(int percent) {
    baseRealPower +=
        static_cast<int>(std::ceil(static_cast<float>(percent) / 100.f * static_cast<float>(baseRealPower)));
}

// With a base of 30 and tiers of 5 and 10, one upgrade gives 35 and two give 45. A count past the
// last tier stays at 45, and a negative one gives the plain base.
int CardData::GetRealPower(int upgradesAmount) const {
    int power = baseRealPower;
    for (int i = 0; i < std::min(upgradesAmount, NumberOfUpgrades()); ++i) power += upgradeTiers[i].realPowerIncrement;
    return power;
}

// A card without an ability divides by 1 and keeps its real power. With a multiplier of 1.5, a
// real power of 35 gives 23.33, so 23. The multiplier must not be 0.
int CardData::GetPurePower(int upgradesAmount) const {
    const float multiplier = ability ? ability->cardPowerValueMultiplier : 1.f;
    return static_cast<int>(std::floor(static_cast<float>(GetRealPower(upgradesAmount)) / multiplier));
}

// Starts at the previous stage, so the card itself does not count, and null gives false because
// the walk stops before comparing it. It relies on previousEvolutionCard, which ResetAvailability
// clears, whereas EvolvesTo follows the upgrade tiers.
bool CardData::EvolvesFrom(const CardData* card) const {
    for (const CardData* stage = previousEvolutionCard; stage; stage = stage->previousEvolutionCard)
        if (stage == card) return true;
    return false;
}

bool CardData::EvolvesTo(const CardData* card) const {
    // A chain that loops back on itself is an authoring fault; stop once every card could have been seen.
    int steps = 0;
    // Follows the evolution card of the last tier only. CanEvolve guarantees the next stage is not
    // null, and at most 64 stages are compared.
    for (const CardData* stage = this; stage->CanEvolve() && steps < 64; ++steps) {
        stage = stage->EvolutionCard();
        if (stage == card) return true;
    }
    return false;
}

// Keeps each source once, in the order first added. AddPackAvailability has no such check and
// lists a pack as often as it is called.
void CardData::AddAvailability(AvailabilitySource source) {
    if (std::ranges::find(availabilities, source) == availabilities.end()) availabilities.push_back(source);
}

// Also drops the link to the previous stage, so IsEvolution and EvolvesFrom answer false until
// that link is written again. The card's set and index are not touched; CardSet::ResetData clears
// those.
void CardData::ResetAvailability() {
    availabilities.clear();
    packsAvailability.clear();
    previousEvolutionCard = nullptr;
}

void CardData::Fields(Archive& archive) {
    SavableScriptableObject::Fields(archive);
    archive("packsAvailability", packsAvailability);
    archive("availabilities", availabilities);
    archive("cardName", cardName);
    archive("rarity", rarity);
    archive("cardSpriteReference", cardSpriteReference);
    archive("battleType", battleType);
    archive("cardColor", cardColor);
    archive("colorCategory", colorCategory);
    archive("variant", variant);
    archive("shinyValue1", shinyValue1);
    archive("shinyValue2", shinyValue2);
    archive("oldShinyValue1", oldShinyValue1);
    archive("oldShinyValue2", oldShinyValue2);
    archive("parallaxBackgroundSprite", parallaxBackgroundSprite);
    archive("parallax3DSprite", parallax3DSprite);
    archive("overlaySpriteReference", overlaySpriteReference);
    archive("baseRealPower", baseRealPower);
    // The check has to follow the read above, and it applies to loading only; writing does not
    // validate.
    if (archive.IsReading() && baseRealPower < 0) archive.Fail("baseRealPower must be at least 0");
    archive("ability", ability);
    archive("upgradeTiers", upgradeTiers);
    archive("previousEvolutionCard", previousEvolutionCard);
}

void MoveData::Fields(Archive& archive) {
    archive("displayName", displayName);
    archive("damage", damage);
}

namespace BattleGame {

// Compares by pointer and looks at this type's list alone. Whether the other type beats this one
// is a separate question, to be asked the other way round.
bool BattleTypeData::Beats(const BattleTypeData* other) const {
    return std::ranges::find(winAgainst, other) != winAgainst.end();
}

void BattleTypeData::Fields(Archive& archive) {
    archive("title", title);
    archive("icon", icon);
    archive("winAgainst", winAgainst);
    archive("moves", moves);
}

}  // namespace BattleGame

void CardPool::Fields(Archive& archive) { archive("cards", cards); }

void GadgetData::Fields(Archive& archive) {
    SavableScriptableObject::Fields(archive);
    archive("gadget", gadget);
    archive("boxScale", boxScale);
}

void BinderPageStyle::Fields(Archive& archive) {
    archive("pagesAmount", pagesAmount);
    archive("textColor", textColor);
    archive("overrideName", overrideName);
    archive("pageName", pageName);
}

// Walks the styles and takes off the pages each one covers. With styles of 2 and 3 pages, page 4
// leaves 2 after the first style and falls in the second, while page 9 runs past both and gets the
// last. A negative page gets the first style that covers at least one page.
const BinderPageStyle& CardSetGraphics::GetBinderPageStyle(int pageIndex) const {
    if (binderPageStyles.empty()) throw std::logic_error("A set's graphics need at least one binder page style");
    for (const auto& style : binderPageStyles) {
        if (pageIndex < style.pagesAmount) return style;
        pageIndex -= style.pagesAmount;
    }
    return binderPageStyles.back();
}

void CardSetGraphics::Fields(Archive& archive) {
    archive("SetImage", SetImage);
    archive("SetUnlockedPopupImage", SetUnlockedPopupImage);
    archive("BinderCoverMaterial", BinderCoverMaterial);
    archive("WallMaterial", WallMaterial);
    archive("binderPageStyles", binderPageStyles);
}

// With 20 cards, page 2 starts at 18 and holds the last two, and page 3 is empty. A negative page
// is raised to 0 before the cast, which would otherwise wrap it to a huge number. The span looks
// straight into the set's own list and is invalid once that list changes.
std::span<CardData* const> CardSet::GetCardsInPage(int pageIndex) const {
    const size_t start = static_cast<size_t>(std::max(0, pageIndex)) * CardsPerPage;
    if (start >= cards.size()) return {};
    return std::span<CardData* const>(cards).subspan(start, std::min<size_t>(CardsPerPage, cards.size() - start));
}

// Counts the binder cards and leaves promo cards out. Rarities are matched by pointer, so null
// counts the cards that have none.
int CardSet::GetCardsAmountOfRarity(const CardRarityData* rarityData) const {
    return static_cast<int>(
        std::ranges::count_if(cards, [&](const CardData* card) { return card->rarity == rarityData; }));
}

PackPool* CardSet::GetPackPool(int index) const {
    if (index < 0 || index >= static_cast<int>(packPools.size()))
        throw std::out_of_range(AssetName() + " has no pack pool " + std::to_string(index));
    return packPools[index];
}

// Clears links without asking who made them, so with several sets every reset has to come before
// the first InitializeData. Resetting a second set after the first is linked would wipe the claim
// on a card they share. The set's own index stays.
void CardSet::ResetData() {
    for (auto* list : {&cards, &promoCards})
        for (CardData* card : *list) {
            card->set = nullptr;
            card->cardIndex = -1;
        }
    for (PackPool* pool : packPools) pool->ResetData();
    for (GadgetData* gadget : gadgets) gadget->set = nullptr;
}

namespace {

// Numbers a list of cards from 1; a card another list or set claimed first keeps its first place.
void LinkCards(CardSet& set, std::vector<CardData*>& list, const char* kind, bool logSetErrors) {
    for (size_t i = 0; i < list.size(); ++i) {
        CardData* card = list[i];
        const int position = static_cast<int>(i) + 1;
        // An index of -1 marks a card as free. In a list of A, B, A, C the cards A and B get 1 and
        // 2, the second A is passed over and keeps 1, and C gets 4: a repeat leaves a gap in the
        // numbers.
        if (card->cardIndex == -1) {
            card->set = &set;
            card->cardIndex = position;
            continue;
        }
        if (!logSetErrors) continue;
        // The same set can mean a repeat within one list, or a card listed both in the binder and
        // among the promo cards.
        if (card->set == &set)
            Log::Error("Duplicate {} <b>[{}]</b> in set <b>[{}]</b> (index {} and {})", kind, card->cardName,
                       set.AssetName(), card->cardIndex, position);
        else
            Log::Error("Duplicate {} <b>[{}]</b> is sets <b>[{}]</b> (index {}) and <b>[{}]</b> (index {})", kind,
                       card->cardName, card->set ? card->set->AssetName() : "", card->cardIndex, set.AssetName(),
                       position);
    }
}

}  // namespace

// The order decides who wins: binder cards are linked before promo cards, so a card in both lists
// keeps its binder position. For cards and gadgets alike, a second claim changes nothing, whether
// or not it is logged.
void CardSet::InitializeData(int index, bool logSetErrors) {
    setIndex = index;
    LinkCards(*this, cards, "card", logSetErrors);
    for (PackPool* pool : packPools) pool->Initialize(this, logSetErrors);
    LinkCards(*this, promoCards, "promoCard", logSetErrors);
    for (GadgetData* gadget : gadgets) {
        if (!gadget->set) {
            gadget->set = this;
        } else if (logSetErrors) {
            Log::Error("Duplicate gadget <b>[{}]</b> is sets <b>[{}]</b> and <b>[{}]</b>)", gadget->AssetName(),
                       gadget->set->AssetName(), AssetName());
        }
    }
}

void CardSet::Fields(Archive& archive) {
    archive("displayName", displayName);
    archive("cards", cards);
    archive("gadgets", gadgets);
    archive("promoCards", promoCards);
    archive("packPools", packPools);
    archive("luckySpinAltPool", luckySpinAltPool);
    archive("Graphics", Graphics);
}

namespace {

// Picks the name by the enum's number, so the list has to keep the order of CardPoolType. A value
// outside it, even a negative one, becomes a large index and reads as Unknown in the log.
const char* NameOf(PackPool::CardPoolType type) {
    constexpr const char* Names[] = {"Hit", "PreviousHit", "Common", "Special"};
    const auto index = static_cast<size_t>(type);
    return index < std::size(Names) ? Names[index] : "Unknown";
}

}  // namespace

// Gives each of these four kinds an empty list from the start. The draws treat an empty list and
// an absent kind alike: a warning and no card.
PackPool::PackPool() {
    for (CardPoolType type :
         {CardPoolType::Hit, CardPoolType::PreviousHit, CardPoolType::Common, CardPoolType::Special})
        cardPoolsByType.Set(type, {});
}

void PackPool::SuperHitCardDiffPair::Fields(Archive& archive) {
    archive("card", card);
    archive("powerDifference", powerDifference);
}

std::vector<CardData*> PackPool::GetAllCardsByPoolType(CardPoolType type) const {
    const std::vector<CardPool*>* pools = cardPoolsByType.TryGet(type);
    if (!pools || pools->empty()) {
        Log::Warning("{} doesn't have cardPools of type {}", AssetName(), NameOf(type));
        return {};
    }
    std::vector<CardData*> all;
    // Joins the lists in order and keeps repeats, so a card found in two of the pools appears
    // twice in the result.
    for (const CardPool* pool : *pools) all.insert(all.end(), pool->cards.begin(), pool->cards.end());
    return all;
}

// Gathers the cards of one kind, takes out those already in this opening, applies the constraint
// and picks from the rest. Say the pools hold A, B and C, the player owns A and B is already
// drawn: Duplicate gives A, New gives C, and if C were owned too, New would give null. Callers
// have to be ready for null.
CardData* PackPool::GetRandomCard(const std::set<const CardData*>& collection,
                                  const std::vector<CardData*>& currentCards, CardPoolType type, Constraint constraint,
                                  bool debugActive) const {
    const std::vector<CardPool*>* pools = cardPoolsByType.TryGet(type);
    if (!pools || pools->empty()) {
        Log::Warning("{} doesn't have cardPools of type {}", AssetName(), NameOf(type));
        return nullptr;
    }
    std::vector<CardData*> candidates;
    for (const CardPool* pool : *pools) candidates.insert(candidates.end(), pool->cards.begin(), pool->cards.end());
    // Unlike the case above, pools are assigned here but hold no cards between them, which is
    // logged as an error.
    if (candidates.empty()) {
        Log::Error("{} have empty cardPools of type {}", AssetName(), NameOf(type));
        return nullptr;
    }
    // Done before the constraint, so the ownership test sees only cards that can still be drawn.
    // If the one owned card is already in this opening, Duplicate then falls back to unowned cards
    // instead of ending with none.
    std::erase_if(candidates,
                  [&](CardData* card) { return std::ranges::find(currentCards, card) != currentCards.end(); });
    const auto owned = [&](const CardData* card) { return collection.contains(card); };
    // Duplicate is a preference: with no owned card among the candidates all of them stay, and the
    // warning appears only in debug.
    if (constraint == Constraint::Duplicate) {
        if (std::ranges::any_of(candidates, owned))
            std::erase_if(candidates, [&](const CardData* card) { return !owned(card); });
        else if (debugActive)
            Log::Warning("ForcedDuplicates = true, but player doesn't have duplicates of {}", AssetName());
    } else if (constraint == Constraint::New) {
        // New is strict: it can remove every candidate, and the draw then returns null without a
        // log entry.
        std::erase_if(candidates, owned);
    }
    if (candidates.empty()) return nullptr;
    return GameUtil::GetRandomElement(candidates);
}

bool PackPool::ContainsCard(CardPoolType type, const CardData* card) const {
    const std::vector<CardPool*>* pools = cardPoolsByType.TryGet(type);
    if (!pools) return false;
    return std::ranges::any_of(
        *pools, [&](const CardPool* pool) { return std::ranges::find(pool->cards, card) != pool->cards.end(); });
}

// The first kind that holds the card wins if several do. On failure the type is set to Common, so
// only the return value tells a real Common card from one that was not found.
bool PackPool::ContainsCard(const CardData* card, CardPoolType& type) const {
    for (const auto& [kind, pools] : cardPoolsByType)
        if (ContainsCard(kind, card)) {
            type = kind;
            return true;
        }
    type = CardPoolType::Common;
    return false;
}

// Each of the three packs and the promo box is optional. Links are cleared even if another pool
// made them, so all pools must be reset before any is initialized.
void PackPool::ResetData() {
    set = nullptr;
    for (CardPackData* pack : {progressionPack, superPack, shopPack})
        if (pack) {
            pack->set = nullptr;
            pack->packPool = nullptr;
        }
    if (promoBox) promoBox->set = nullptr;
}

void PackPool::InitializePack(CardPackData* pack, bool logSetErrors) {
    if (!pack) return;
    // A filled set marks the pack as taken. The pool and the set are written together, so the
    // first claimant keeps both; a pack used in two slots of the same pool counts as a duplicate
    // too.
    if (!pack->set) {
        pack->packPool = this;
        pack->set = set;
    } else if (logSetErrors) {
        Log::Error("Duplicate Pack <b>[{}]</b> is sets <b>[{}]</b> and <b>[{}]</b>)", pack->AssetName(),
                   pack->set->AssetName(), AssetName());
    }
}

void PackPool::Initialize(CardSet* owner, bool logSetErrors) {
    // A pool already claimed by another set is left whole: returning here keeps its packs and
    // promo box with the first owner.
    if (set) {
        if (logSetErrors)
            Log::Error("Duplicate PackPool <b>[{}]</b> is sets <b>[{}]</b> and <b>[{}]</b>)", AssetName(),
                       set->AssetName(), owner->AssetName());
        return;
    }
    // Must come before the packs are linked, because InitializePack copies this value into each of
    // them; with null they would still look free.
    set = owner;
    for (CardPackData* pack : {progressionPack, superPack, shopPack}) InitializePack(pack, logSetErrors);
    if (!promoBox) return;
    if (!promoBox->set)
        promoBox->set = set;
    else if (logSetErrors)
        Log::Error("Duplicate PromoBox <b>[{}]</b> is sets <b>[{}]</b> and <b>[{}]</b>)", promoBox->AssetName(),
                   promoBox->set->AssetName(), AssetName());
}

void PackPool::Fields(Archive& archive) {
    archive("requiredHitsToUnlock", requiredHitsToUnlock);
    archive("packsAmount", packsAmount);
    archive("duplicateHitProbability", duplicateHitProbability);
    archive("cardPoolsByType", cardPoolsByType);
    archive("excludedHitCards", excludedHitCards);
    archive("progressionPack", progressionPack);
    archive("superPack", superPack);
    archive("shopPack", shopPack);
    archive("promoBox", promoBox);
    archive("superHitCards", superHitCards);
    archive("threeCardGameShinyCards", threeCardGameShinyCards);
    archive("progressionMapBackground", progressionMapBackground);
    archive("battleGamePlayMatBackground", battleGamePlayMatBackground);
    archive("progressionMapCheckpointCard", progressionMapCheckpointCard);
    // Runs after the whole record is read and rejects both limits with one message. Zero required
    // hits is allowed, zero packs is not.
    if (archive.IsReading() && (requiredHitsToUnlock < 0 || packsAmount < 1))
        archive.Fail("requiredHitsToUnlock must be at least 0 and packsAmount at least 1");
}

void DropInfoData::Fields(Archive& archive) {
    archive("minDropAmount", minDropAmount);
    archive("dropChance", dropChance);
}

void CardPackGraphics::Fields(Archive& archive) {
    archive("PackTexture", PackTexture);
    archive("BoxTexture", BoxTexture);
    archive("Icon", Icon);
    archive("ItemFrameColor", ItemFrameColor);
    archive("PreviewImage", PreviewImage);
}

// The pack's set and pool are not stored; PackPool::InitializePack fills them in.
void CardPackData::Fields(Archive& archive) {
    SavableScriptableObject::Fields(archive);
    archive("displayName", displayName);
    archive("price", price);
    archive("cardsAmount", cardsAmount);
    archive("variant", variant);
    archive("extraCardsDropRates", extraCardsDropRates);
    archive("Graphics", Graphics);
    archive("dropInfos", dropInfos);
    if (archive.IsReading() && cardsAmount < 1) archive.Fail("cardsAmount must be at least 1");
}

void PromoBoxData::Fields(Archive& archive) {
    SavableScriptableObject::Fields(archive);
    archive("displayName", displayName);
    archive("singleCards", singleCards);
    archive("gadget", gadget);
    archive("cardPacks", cardPacks);
    archive("boxTopTexture", boxTopTexture);
    archive("boxBottomTexture", boxBottomTexture);
    archive("previewSprite", previewSprite);
}

// Asks Resources on each call and keeps no pointer of its own. Callers get a valid root or a
// DataError, so they need no null check.
GlobalData& GlobalData::Instance() {
    GlobalData* root = Resources::Load<GlobalData>(ResourcePath);
    if (!root) throw DataError(std::string(ResourcePath) + ".json is missing");
    return *root;
}

std::string GlobalData::BuildVersion() { return std::string(ApplicationVersion) + " (" + BuildNumber() + ")"; }

// Throws for any index outside the list, including the -1 that an unlinked CardSet carries.
// GetGameGraphic goes through here and throws likewise.
CardSet& GlobalData::GetSet(int setIndex) {
    const auto& sets = Instance().sets;
    if (setIndex < 0 || setIndex >= static_cast<int>(sets.size()))
        throw std::out_of_range("There is no card set " + std::to_string(setIndex));
    return *sets[setIndex];
}

const CardSetGraphics& GlobalData::GetGameGraphic(int setIndex) { return GetSet(setIndex).Graphics; }

void GlobalData::Fields(Archive& archive) {
    archive("buildNumber", buildNumber);
    // The order of this list is what GetSet's index refers to, so moving a set changes the number
    // it is reached by.
    archive("sets", sets);
    archive("promoCardRarity", promoCardRarity);
    archive("commonCardRarity", commonCardRarity);
}

// Abilities are registered along with the catalogue, whose cards refer to them. The variants that
// packs hold are not registered here.
void RegisterCatalogueTypes() {
    Types::Register<CardData>("CardData");
    Types::Register<CardRarityData>("CardRarityData");
    Types::Register<CardSet>("CardSet");
    Types::Register<CardPool>("CardPool");
    Types::Register<GadgetData>("GadgetData");
    Types::Register<PackPool>("PackPool");
    Types::Register<CardPackData>("CardPackData");
    Types::Register<PromoBoxData>("PromoBoxData");
    Types::Register<BattleGame::BattleTypeData>("BattleTypeData");
    Types::Register<GlobalData>("GlobalData");
    Types::Register<TournamentBattle::TournamentBattleAbility>("TournamentBattleAbility");
}

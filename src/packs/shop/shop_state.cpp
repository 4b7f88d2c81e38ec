/*
 * Turns the collection save into shelf contents, and a purchase into a switch to the pack opening.
 * `Init` looks for unlocks, parks the result in the `_unlocked` fields and fills the shelf;
 * `Enter` selects the current box and consumes those fields to open popups. Buying pays, records
 * the pack and changes state, after which the camera's transition event starts the pack's flight.
 * The save rules are fetched anew where they are needed instead of being kept, so each step sees
 * the latest progress.
 */
#include "packs/shop/shop_state.h"

#include <algorithm>

#include "collection/catalogue/card_pack_data.h"
#include "collection/catalogue/card_set.h"
#include "collection/catalogue/global_data.h"
#include "collection/catalogue/pack_pool.h"
#include "collection/currencies/currency.h"
#include "collection/currencies/currency_manager.h"
#include "collection/rewards/rv_super_pack.h"
#include "collection/save/collection_rules.h"
#include "collection/views/pack_views.h"
#include "core/camera/camera_manager.h"
#include "core/saves/sections/player_save.h"
#include "core/states/game_state_manager.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "packs/promo_box/promo_box_graphic.h"
#include "platform/log.h"

namespace {

// Entries that do not resolve to a box are dropped, so callers may dereference the results.
std::vector<PromoBoxData*> UnpackedBoxes(const CollectionSave& save) {
    std::vector<PromoBoxData*> boxes;
    for (const auto& box : save.promoBoxSave.unpackedBoxes)
        if (PromoBoxData* data = box.Value()) boxes.push_back(data);
    return boxes;
}

// Compares guids, so an entry counts even if it cannot be resolved to its data. A null box is
// never reported as opened.
bool HasUnpacked(const CollectionSave& save, const PromoBoxData* box) {
    return std::ranges::any_of(save.promoBoxSave.unpackedBoxes,
                               [&](const auto& opened) { return box && opened.g == box->guid; });
}

/// Whether the state is the linked pack opening; none is linked until the pack opening exists.
bool IsUnpackState(const GameState* state) {
    // An exact type match: a class derived from the linked state does not count.
    const std::type_info* unpack = GameStateManager::links.unpackState;
    return state && unpack && typeid(*state) == *unpack;
}

/// Flies `transform` up to `rise`, swings it out behind, and lands it on `destination`, turning to its angles.
void Fly(Transform& transform, glm::vec3 rise, const Object& destination, float duration) {
    // The target is read once, so a destination that moves later is not followed. The middle point
    // lies 40% of the way along and 10 back in z: from (10, 20, 0) to (60, 0, 0) it is (30, 12,
    // -10).
    const glm::vec3 to = destination.transform.Position();
    const glm::vec3 swing = rise + (to - rise) * 0.4f + glm::vec3(0, 0, -10);
    Tweens::Path(transform, {rise, swing, to}, duration, PathType::CatmullRom).Ease(Ease::InOutSine);
    Tweens::Rotate(transform, destination.transform.EulerAngles(), duration).Ease(Ease::InOutSine);
}

}  // namespace

void ShopState::Awake() {
    GameState::Awake();
    // A second copy leaves before it subscribes, and the first keeps its place as the instance.
    if (_instance && _instance != this) {
        ::Destroy(GetObject());
        return;
    }
    _instance = this;
    CameraManager::OnTransitionMiddleStage.Add(this, &ShopState::OnTransitionMiddleStage);
}

void ShopState::Release() {
    // Runs from both `OnDestroy` and the destructor, so the second call must do nothing. The check
    // also keeps a rejected copy from clearing the real instance.
    if (_instance != this) return;
    _instance = nullptr;
    CameraManager::OnTransitionMiddleStage.RemoveAll(this);
}

void ShopState::Init() {
    GameState::Init();
    // The checks can add a promo box or a new set to the save, so they must run before the shelf
    // is drawn from it.
    CheckUnlockedContents();
    RefreshShopProgress();
    OnShopInitialized.Raise();
}

void ShopState::CheckUnlockedContents() {
    // A promo box takes precedence: while one is found, the pool check waits for a later call.
    if (!CheckPromoBoxUnlocked()) CheckPackPoolUnlocked();
}

void ShopState::Enter() {
    GameState::Enter();
    SelectCurrentBox();
    // Taking the value also clears it, so the next entry does not repeat the popup. The return
    // keeps the reward popup from sharing an entry with the others.
    if (PromoBoxData* box = std::exchange(_unlockedPromoBox, nullptr)) {
        if (links.promoBoxRewardPopup) links.promoBoxRewardPopup(*box);
        return;
    }
    if (PackPool* pool = std::exchange(_unlockedPackPool, nullptr))
        if (links.packPoolUnlockedPopup) links.packPoolUnlockedPopup(*pool);
    if (std::exchange(_unlockedNewSet, false)) {
        if (links.setCompletedPopup) links.setCompletedPopup();
        if (links.newSetUnlockedPopup) links.newSetUnlockedPopup();
    }
}

void ShopState::Dispose() {
    GameState::Dispose();
    Reset();
}

void ShopState::Reset() {
    for (const auto& box : cardBoxes)
        if (box) box->Reset();
}

void ShopState::SelectCurrentBox() {
    const PackPool* pool = CollectionRules::Current().CurrentPackPool();
    const CardPackData* pack = pool ? pool->progressionPack : nullptr;
    // Boxes are matched by the address of their pack data, so `RefreshShopProgress` must have
    // assigned it beforehand.
    const auto found = std::ranges::find_if(cardBoxes, [&](const auto& box) { return box && box->PackData() == pack; });
    // A null pack is tested separately because it would match a box that has no data yet. On
    // failure the previous selection stays.
    if (!pack || found == cardBoxes.end()) {
        Log::Warning("Trying to select a not existing box!!");
        return;
    }
    _selectedBox = *found;
    Transform& transform = _selectedBox->GetObject().transform;
    Tweens::Move(transform, transform.Position() + transform.Forward() * selectedZOffset, 0.3f).Ease(Ease::OutCubic);
    OnPackSelected.Raise(*_selectedBox->PackData());
}

void ShopState::RefreshShopProgress() {
    const CollectionRules rules = CollectionRules::Current();
    const CardSet& set = GlobalData::GetSet(rules.CurrentSetIndex());
    // Pools and models pair up by index. Pools without a model are skipped, and models beyond the
    // last pool keep what they show.
    for (size_t i = 0; i < set.packPools.size(); ++i) {
        const PackPool& pool = *set.packPools[i];
        if (i < cardBoxes.size() && cardBoxes[i]) RefreshBox(*cardBoxes[i], pool, static_cast<int>(i));
        if (i < promoBoxes.size() && promoBoxes[i]) RefreshPromoBox(*promoBoxes[i], pool);
    }
}

void ShopState::RefreshBox(CardPackBox& box, const PackPool& pool, int poolIndex) const {
    const CollectionRules rules = CollectionRules::Current();
    box.SetData(pool.progressionPack);
    const int capacity = box.PacksAmount(), current = rules.CurrentPackPoolIndex();
    // Passed pools show an empty box and future ones a full box. For the current pool the counter
    // wraps at the capacity: with 10 packs, a counter of 3 leaves 7, 10 shows a full box and 13
    // leaves 7 again. A capacity of 0 is handled apart to avoid a modulo by zero.
    if (poolIndex < current)
        box.SetAmount(0);
    else if (poolIndex > current)
        box.SetAmount(capacity);
    else
        // One pack fewer per pack counted in the pool, full again after a whole box.
        box.SetAmount(capacity > 0 ? capacity - rules.HitTimelineCounter() % capacity : 0);
}

void ShopState::RefreshPromoBox(PromoBoxGraphic& model, const PackPool& pool) const {
    model.SetData(pool.promoBox);
    model.SetGraphic();
    // The lid and the wrapping are shown until the save lists this box as opened.
    const bool sealed = !HasUnpacked(CollectionRules::Current().Save(), pool.promoBox);
    if (model.TopBox) model.TopBox->SetActive(sealed);
    if (model.Plastic) model.Plastic->SetActive(sealed);
}

bool ShopState::CheckPromoBoxUnlocked() {
    PromoBoxData* box = nullptr;
    CollectionRules rules = CollectionRules::Current();
    // The hook receives the boxes already opened and hands its find back through `box`. A missing
    // hook, a refusal or a null result all mean that nothing was unlocked.
    if (!CollectionHooks::unlocksPromoBox || !CollectionHooks::unlocksPromoBox(UnpackedBoxes(rules.Save()), box) ||
        !box)
        return false;
    // Raised first, so the mark is already up when the save changes and the tab switches.
    if (links.setPromoBoxUnlocking) links.setPromoBoxUnlocking(true);
    _unlockedPromoBox = box;
    rules.AddPromoBox(box);
    if (links.selectHomeTab) links.selectHomeTab();
    return true;
}

void ShopState::CheckPackPoolUnlocked() {
    CollectionRules rules = CollectionRules::Current();
    PackPool* pool = nullptr;
    if (!rules.CheckForUnlockedPackPools(pool) || !pool) return;
    _unlockedPackPool = pool;
    Log::Info("New pack pool unlocked!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
    // Raised before the set check, so listeners hear of the pool even when the new-set popups
    // replace its own.
    OnPackPoolUnlocked.Raise(*pool);
    const CardSet& current = GlobalData::GetSet(rules.CurrentSetIndex());
    // A pool that belongs to another set means that progress has moved past the current set.
    const bool otherSet = pool->set != &current;
    Log::Info("{} {}", current.AssetName(), pool->set ? pool->set->AssetName() : "none");
    Log::Info("CheckNewSetUnlocked {}", otherSet);
    // With three sets in the catalogue and three unlocked there is none left to add, and the pool
    // keeps its own popup.
    if (!otherSet || rules.NumberOfUnlockedSets() >= GlobalData::NumberOfSets()) return;
    Log::Info("NEW SET UNLOCKED!");
    rules.AddNewSet();
    rules.Player().SetGameLoopPhase(GameLoopPhase::Home);
    // The new set is announced in place of its first pool, so `Enter` does not show both.
    _unlockedPackPool = nullptr;
    _unlockedNewSet = true;
}

void ShopState::BuyAndUnpackCurrentPack() {
    SelectCurrentBox();
    // With no box selected the purchase ends here, before Money is touched.
    if (!_selectedBox) return;
    CardPackData* pack = _selectedBox->PackData();
    CurrencyManager::ModifyCurrency<Money>(-pack->price, true);
    // Cleared before the pack is recorded, so a mark left by an earlier gift does not carry over
    // to a paid pack.
    RvSuperPack::SetCurrentPackIsGift(false);
    CollectionRules::Current().Unpack(pack);
    OnPackBought.Raise();
    Unpack();
}

void ShopState::Unpack() {
    // The camera is placed before the state switch, so it already stands at the box when the
    // opening state takes over.
    if (virtualCamera && _selectedBox)
        virtualCamera->transform.SetPosition(_selectedBox->GetObject().transform.Position());
    CollectionRules::Current().Player().SetGameLoopPhase(GameLoopPhase::Unpack);
    GameStateManager::SetState(GameStateManager::links.unpackState, false);
}

bool ShopState::HasMoneyToBuyPacks() {
    RefreshShopProgress();
    const CollectionRules rules = CollectionRules::Current();
    const PackPool* pool = rules.CurrentPackPool();
    return pool && pool->progressionPack && rules.Player().HasCurrency<Money>(pool->progressionPack->price);
}

bool ShopState::AllPromoBoxesUnpacked() const {
    const CollectionRules rules = CollectionRules::Current();
    const CardSet& set = GlobalData::GetSet(rules.CurrentSetIndex());
    // Counts the opened boxes of the current set against one per pool: three opened out of four
    // pools gives false. Boxes of other sets are ignored.
    const auto opened =
        std::ranges::count_if(UnpackedBoxes(rules.Save()), [&](const PromoBoxData* box) { return box->set == &set; });
    return static_cast<size_t>(opened) == set.packPools.size();
}

void ShopState::OnTransitionMiddleStage(int stage) {
    GameState* state = GameStateManager::State();
    Log::Info("{} {}", state ? state->TypeName() : "", stage);
    // The event also arrives for other stages and states; the pack flies at stage 0 and while the
    // opening is the current state.
    if (stage != 0 || !IsUnpackState(state) || !links.unpackPlaceholder) return;
    if (Object* destination = links.unpackPlaceholder()) MovePackToUnpackPosition(*destination);
}

void ShopState::MovePackToUnpackPosition(Object& destination) {
    // There may be no pack to fly, either because no box is selected or because the box yields
    // none.
    CardPackGraphic* pack = _selectedBox ? _selectedBox->CurrentPack() : nullptr;
    if (!pack) return;
    Transform& transform = pack->GetObject().transform;
    // The lift of 20 follows the pack's own up direction, while the 10 sideways is along world x.
    Fly(transform, transform.Position() + transform.Up() * 20.f + glm::vec3(10, 0, 0), destination, packJumpDuration);
}

void ShopState::MovePromoBoxToUnpackPosition(const PromoBoxData& box) {
    if (!links.promoBoxModel) return;
    if (Object* destination = links.promoBoxModel()) MovePromoBoxToUnpackPosition(box, *destination);
}

void ShopState::MovePromoBoxToUnpackPosition(const PromoBoxData& box, Object& destination) {
    const auto found =
        std::ranges::find_if(promoBoxes, [&](const auto& model) { return model && model->Data() == &box; });
    if (found == promoBoxes.end()) return;
    PromoBoxGraphic& model = **found;
    Transform& transform = model.GetObject().transform;
    // Out of the shelf first, so the box clears the cabinet.
    transform.SetPosition(transform.Position() + glm::vec3(0, 0, -20));
    // Reads the position again after the shift, so the offsets add up: a box that stood at z = 0
    // is now at -20 and rises to -40.
    Fly(transform, transform.Position() + glm::vec3(10, 10, -20), destination, packJumpDuration);
    // The completion callback outlives this call and the model may be gone by then, so it holds a
    // `Ref` and tests it. The scale lasts as long as the flight, so the model returns to its shelf
    // pose when the flight ends.
    Ref<PromoBoxGraphic> shelfModel(&model);
    Tweens::Scale(transform, destination.transform.LocalScale(), packJumpDuration)
        .Ease(Ease::InOutSine)
        .OnComplete([shelfModel] {
            if (shelfModel) shelfModel->ResetTransform();
        });
}

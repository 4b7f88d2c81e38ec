/*
 * Runs the opening of a box as a chain of phases, with the save record deciding which phase
 * resumes and which items are left. `Init` loads the box and starts the phase, or leaves that to
 * `Enter` when the player comes from the shop. Phase changes go through `SetCurrentPhase`, which
 * stores the name that `MakePhase` turns back into an object. Items leave the record in
 * `FinishCurrentItem`, reached from a pack's commit or from `CurrentItemCompleted`, and
 * `_packFinishedAtCommit` keeps one pack from being taken out twice.
 */
#include "packs/promo_box/promo_box_state.h"

#include <algorithm>

#include "collection/catalogue/card_data.h"
#include "collection/catalogue/card_pack_data.h"
#include "collection/catalogue/card_set.h"
#include "collection/save/collection_rules.h"
#include "core/saves/sections/player_save.h"
#include "core/services/timing/coroutine_utility.h"
#include "core/states/game_state_manager.h"
#include "engine/animation/animator_component.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "packs/promo_box/content_phases.h"
#include "packs/promo_box/plastic_phases.h"
#include "packs/promo_box/promo_box.h"
#include "packs/promo_box/promo_box_camera.h"
#include "packs/promo_box/promo_box_graphic.h"
#include "packs/promo_box/promo_box_item.h"
#include "packs/shelf/collection_shelf_state.h"
#include "platform/log.h"

namespace {

template <class T>
PromoBoxState::PhaseFactory Factory() {
    return [](PromoBoxState& state) { return std::make_unique<T>(state); };
}

// Compares exact dynamic types, so a class derived from the shop's state would not match. No last
// state or no link means not from the shop.
bool CameFromShop() {
    const GameState* last = GameStateManager::LastState();
    const std::type_info* shop = GameStateManager::links.shopState;
    return last && shop && typeid(*last) == *shop;
}

PromoBoxCamera* FindCamera(const Object& self) {
    for (const auto& root : self.GetScene().Roots())
        if (auto* camera = root->GetInChildren<PromoBoxCamera>(true)) return camera;
    return nullptr;
}

}  // namespace

void PromoBoxState::Awake() {
    GameState::Awake();
    if (_instance && _instance != this) {
        ::Destroy(GetObject());
        return;
    }
    _instance = this;
    BuildTypesDictionary();
    _promoBoxCamera = FindCamera(GetObject());
    CollectionRules::OnPackCommitted.Add(this, &PromoBoxState::OnPackCommitted);
    GetObject().SetActive(false);
}

void PromoBoxState::Release() {
    // A duplicate never became the instance, so its end must not clear the real one. Both
    // `OnDestroy` and the destructor come here; the second call finds the instance cleared and
    // does nothing.
    if (_instance != this) return;
    _instance = nullptr;
    CollectionRules::OnPackCommitted.RemoveAll(this);
}

// Each key must equal what that phase's `Name` returns, since that is the text saved. A phase
// without an entry cannot be resumed: its box would start again from the cut.
void PromoBoxState::BuildTypesDictionary() {
    _phasesDict = {
        {"CutPlasticPhase", Factory<CutPlasticPhase>()},
        {"RemovePlasticPhase", Factory<RemovePlasticPhase>()},
        {"InteractWithContentPhase", Factory<InteractWithContentPhase>()},
        {"InteractWithCollectionShelfObjectPhase", Factory<InteractWithCollectionShelfObjectPhase>()},
    };
}

PromoBoxState::SaveData& PromoBoxState::Save() const { return CollectionRules::Current().Save().promoBoxSave; }

void PromoBoxState::Init() {
    GameState::Init();
    // Back in the box: whatever acknowledged the last commit has had its turn.
    _packFinishedAtCommit = false;
    GetObject().SetActive(true);
    _promoBoxData = Save().currentPromoBox.Value();
    if (CollectionShelfState* shelf = CollectionShelfState::Instance(); shelf && _promoBoxData && _promoBoxData->set)
        shelf->SetGraphicForSet(_promoBoxData->set->setIndex);
    // From the shop the phase waits for `Enter`. From elsewhere, such as the return from an opened
    // pack, it starts here, and `Enter` then finds the flag false.
    _waitingForCamera = CameFromShop();
    if (!_waitingForCamera) {
        InitializeAndSetupPhase();
        return;
    }
    // The shop's shelf box flies into place meanwhile; ours shows when the camera has arrived.
    if (promoBox && promoBox->Graphic()) promoBox->Graphic()->ResetTransform();
    if (promoBox && promoBox->Animator) {
        promoBox->Animator->SetEnabled(true);
        promoBox->Animator->GetAnimator().Rebind();
        promoBox->Animator->Play("Cut Plastic");
    }
    if (promoBox) promoBox->GetObject().SetActive(false);
}

void PromoBoxState::Enter() {
    GameState::Enter();
    // Reading and clearing in one step keeps a later `Enter` from starting the phase a second
    // time.
    if (std::exchange(_waitingForCamera, false)) InitializeAndSetupPhase();
}

void PromoBoxState::Update() {
    if (GameStateManager::State() == this && _currentPhase) _currentPhase->Update();
}

std::unique_ptr<PromoBoxPhase> PromoBoxState::MakePhase(const std::string& name) {
    const auto found = _phasesDict.find(name);
    return found == _phasesDict.end() ? nullptr : found->second(*this);
}

void PromoBoxState::SetCurrentPhase(std::unique_ptr<PromoBoxPhase> phase) {
    if (_currentPhase) _currentPhase->OnExit();
    OnLastPhaseExit.Raise();
    // The old phase lives on as the last one: a phase that changes phase is still on the stack.
    _lastPhase = std::move(_currentPhase);
    _currentPhase = std::move(phase);
    // Raised before `OnEnter`, so work the new phase wraps there carries its own number: on a
    // change from 4 to 5, work stamped 4 falls silent and work stamped 5 runs.
    ++_phaseGeneration;
    if (_currentPhase) _currentPhase->OnEnter();
    // `phase` has been moved from, so the name comes from `_currentPhase`. If `OnEnter` itself
    // changed phase, this saves the newer one.
    Save().currentPhase = _currentPhase ? _currentPhase->Name() : "";
    CollectionRules::Current().Save().SetDirty();
    OnPhaseEnter.Raise(_currentPhase.get());
}

void PromoBoxState::InitializeAndSetupPhase() {
    if (!promoBox) return;
    promoBox->GetObject().SetActive(true);
    if (!promoBox->Initialized()) promoBox->InitializeContent(_promoBoxData, Save());
    const std::string saved = Save().currentPhase;
    if (saved.empty()) {
        SetPhase<CutPlasticPhase>();
        return;
    }
    std::unique_ptr<PromoBoxPhase> phase = MakePhase(saved);
    if (!phase) {
        // A damaged record: the box starts over, its items are still listed.
        Log::Warning("Unknown promo box phase {}: starting from the cut", saved);
        phase = std::make_unique<CutPlasticPhase>(*this);
    }
    SetCurrentPhase(std::move(phase));
}

void PromoBoxState::InitializeCurrentItem() {
    PromoBoxItem* item = promoBox ? promoBox->CurrentItem() : nullptr;
    if (!item) return;
    CollectionRules rules = CollectionRules::Current();
    SaveData& save = Save();
    // Only packs and single cards are unpacked, each from the front of its list. A gadget goes to
    // the last branch and leaves the game loop phase alone.
    if (dynamic_cast<CardPackItem*>(item)) {
        if (save.packs.empty()) return;
        rules.Unpack(save.packs.front().Value());
    } else if (dynamic_cast<SingleCardItem*>(item)) {
        if (save.singleCards.empty()) return;
        rules.Unpack(save.singleCards.front().Value());
    } else {
        return;
    }
    // Written after `Unpack`, so this is the value that stands; `OnPackCommitted` ignores a commit
    // made under another phase.
    rules.Player().SetGameLoopPhase(GameLoopPhase::PromoBox);
}

void PromoBoxState::CurrentItemCompleted() {
    // With packs A and B left, the commit of A removes A and prepares B. The completion that
    // follows only uses up the flag; otherwise it would remove B unopened.
    if (std::exchange(_packFinishedAtCommit, false)) return;
    FinishCurrentItem();
}

void PromoBoxState::FinishCurrentItem() {
    if (!promoBox) return;
    // A commit can arrive before `Init` has set the box data or the phase start has built the
    // content, so both are taken from the record here.
    if (!promoBox->Initialized())
        promoBox->InitializeContent(_promoBoxData ? _promoBoxData : Save().currentPromoBox.Value(), Save());
    PromoBoxItem* item = promoBox->CurrentItem();
    if (!item) return;
    CollectionRules rules = CollectionRules::Current();
    SaveData& save = Save();
    if (dynamic_cast<CardPackItem*>(item)) {
        if (!save.packs.empty()) save.packs.erase(save.packs.begin());
    } else if (auto* card = dynamic_cast<SingleCardItem*>(item)) {
        const CardData* data = card->CardData();
        // Found by its data, not by its place in the list. One entry is erased, so a card listed
        // twice keeps its second entry.
        const auto found =
            std::ranges::find_if(save.singleCards, [&](const auto& saved) { return saved.Value() == data; });
        if (found != save.singleCards.end()) save.singleCards.erase(found);
    } else if (auto* gadget = dynamic_cast<GadgetItem*>(item)) {
        // `InitializeCurrentItem` does nothing for a gadget, so it joins the collection here, as
        // it leaves the record.
        if (gadget->GadgetData()) rules.AddGadget(gadget->GadgetData());
        save.gadgets.clear();
    }
    rules.Save().SetDirty();
    promoBox->GoNextItem();
    if (promoBox->CurrentItem()) InitializeCurrentItem();
}

void PromoBoxState::OnPackCommitted(CardPackData& pack) {
    const CollectionRules rules = CollectionRules::Current();
    if (rules.Player().GetGameLoopPhase() != GameLoopPhase::PromoBox) return;
    const SaveData& save = Save();
    if (save.packs.empty() || save.packs.front().g != pack.guid) return;
    // Once the content is built, the slot at hand must be a pack too; before that, the front of
    // the record decides alone.
    if (promoBox && promoBox->Initialized() && !dynamic_cast<CardPackItem*>(promoBox->CurrentItem())) return;
    FinishCurrentItem();
    _packFinishedAtCommit = true;
}

void PromoBoxState::ResetBoxAndSave() {
    Log::Info("Reset promo box {}", _promoBoxData ? _promoBoxData->AssetName() : "none");
    IsUnlocking = false;
    // Ending with no phase saves an empty name, which makes `InitializeAndSetupPhase` start the
    // next box from the cut.
    SetCurrentPhase(nullptr);
    if (promoBox) promoBox->ResetBox();
    if (GetObject().ActiveInHierarchy())
        CoroutineUtility::Delay(*this, 3, [this] {
            GetObject().SetActive(false);
            if (_promoBoxCamera) _promoBoxCamera->ResetCamera();
        });
    SaveData& save = Save();
    save.packs.clear();
    save.singleCards.clear();
    save.gadgets.clear();
    CollectionRules::Current().Save().SetDirty();
}

std::vector<PromoBoxData*> PromoBoxState::GetUnpackedBoxes(const SaveData& save) {
    std::vector<PromoBoxData*> boxes;
    // An entry that resolves to no data is left out, so the result can be shorter than the record.
    for (const auto& box : save.unpackedBoxes)
        if (PromoBoxData* data = box.Value()) boxes.push_back(data);
    return boxes;
}

bool PromoBoxState::HasUnpacked(const SaveData& save, const PromoBoxData* box) {
    // Compares guids without resolving the entries, so one that `GetUnpackedBoxes` skips can still
    // match. A null box gives false.
    return box && std::ranges::any_of(save.unpackedBoxes, [&](const auto& opened) { return opened.g == box->guid; });
}

std::function<void()> PromoBoxPhase::WhileCurrent(std::function<void()> work) const {
    // The closure holds the state and a number, not the phase, so it may be called after the phase
    // is gone. The state itself must still exist then.
    return [&state = ctx, generation = ctx.PhaseGeneration(), work = std::move(work)] {
        if (state.PhaseGeneration() == generation) work();
    };
}

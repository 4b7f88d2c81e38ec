#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/saves/sections/collection_save.h"
#include "core/states/game_state.h"
#include "engine/events/event.h"
#include "engine/scene/ref.h"
#include "packs/promo_box/promo_box_phase.h"

class CardPackData;
class Object;
class PromoBox;
class PromoBoxCamera;
class PromoBoxData;

/// The promo-box state: a sealed box of a set is cut open, its plastic pulled off and its items taken out one by
/// one, each in the state that handles it (packs in the pack opening, single cards in the single-card opening, promo
/// cards and the gadget on the collection shelf), coming back here after each; when the box is empty the album
/// follows. A scene singleton (`Instance`); a second copy destroys its object.
///
/// The running phase is saved by name in the collection section's `promoBoxSave` at every change, and the items
/// left in the record's lists, so a restart at any frame resumes the box where it stood. A pack item is finished in
/// the frame that commits its pack to the collection (a quit on the level-up popup that may follow loses nothing);
/// the post-pack flow's `CurrentItemCompleted` after that pack is then only acknowledged.
class PromoBoxState : public GameState {
public:
    /// The save record, kept in the collection section.
    using SaveData = PromoBoxSaveData;
    using PhaseFactory = std::function<std::unique_ptr<PromoBoxPhase>(PromoBoxState&)>;

    /// At every phase change, after the old phase's `OnExit`.
    static inline Event<> OnLastPhaseExit;
    /// At the end of every phase change, with the new phase (null for none).
    static inline Event<PromoBoxPhase*> OnPhaseEnter;

    /// A box has been unlocked in the shop and not yet emptied.
    bool IsUnlocking = false;
    Ref<PromoBox> promoBox;
    /// Where a pack or a single card is shown before it is opened.
    Ref<Object> PackShowTrans;
    Ref<Object> SingleCardShowTrans;
    /// Where the box's bottom and lid are put on the collection shelf.
    Ref<Object> BottomBoxPlaceholder;
    Ref<Object> TopBoxPlaceholder;

    ~PromoBoxState() override { Release(); }
    static PromoBoxState* Instance() { return _instance; }

    void Init() override;
    void Enter() override;

    PromoBoxPhase* CurrentPhase() const { return _currentPhase.get(); }
    PromoBoxPhase* LastPhase() const { return _lastPhase.get(); }
    /// Counts phase changes, so a phase's delayed work can tell that its phase is still the running one.
    uint64_t PhaseGeneration() const { return _phaseGeneration; }
    /// Makes `phase` (or none) current: see the header of this class for what is saved.
    void SetCurrentPhase(std::unique_ptr<PromoBoxPhase> phase);
    template <class T>
    void SetPhase() {
        SetCurrentPhase(std::make_unique<T>(*this));
    }
    /// The phase registered under `name`, or null for a name no phase has.
    std::unique_ptr<PromoBoxPhase> MakePhase(const std::string& name);

    /// Shows the box, builds its items when needed and starts the saved phase (the first for none or an unknown name).
    void InitializeAndSetupPhase();
    /// Decides the current pack or single card so that its opening finds it; the saved phase stays `PromoBox`.
    void InitializeCurrentItem();
    /// The current item is done: it leaves the record and the next one is prepared.
    void CurrentItemCompleted();
    /// Ends the box: no phase, the model reset, the record's item lists emptied.
    void ResetBoxAndSave();

    PromoBoxCamera* Camera() const { return _promoBoxCamera.Get(); }
    SaveData& Save() const;
    PromoBoxData* BoxData() const { return _promoBoxData; }

    /// The boxes claimed so far, in claim order, and whether `box` is among them.
    static std::vector<PromoBoxData*> GetUnpackedBoxes(const SaveData& save);
    static bool HasUnpacked(const SaveData& save, const PromoBoxData* box);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override { Release(); }

private:
    void BuildTypesDictionary();
    void OnPackCommitted(CardPackData& pack);
    void FinishCurrentItem();
    void Release();

    static inline PromoBoxState* _instance = nullptr;
    std::map<std::string, PhaseFactory> _phasesDict;
    std::unique_ptr<PromoBoxPhase> _currentPhase;
    std::unique_ptr<PromoBoxPhase> _lastPhase;
    PromoBoxData* _promoBoxData = nullptr;
    Ref<PromoBoxCamera> _promoBoxCamera;
    /// The pack item was finished when its pack was committed; the post-pack flow's completion is then only heard.
    bool _packFinishedAtCommit = false;
    bool _waitingForCamera = false;
    uint64_t _phaseGeneration = 0;
};

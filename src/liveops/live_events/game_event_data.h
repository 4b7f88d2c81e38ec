#pragma once

#include <functional>
#include <memory>
#include <string>

#include "collection/catalogue/pack_id.h"
#include "core/design/game_type_serialized.h"
#include "core/saves/savable_scriptable_object.h"
#include "engine/localisation/localized_string.h"

class Component;
class Currency;
class Reward;
namespace Tournaments {
class TournamentData;
}

namespace GameEvents {

/// What the events need of the popups when they unlock; the popups feature fills it in at start-up. A missing hook
/// shows nothing.
struct GameEventLinks {
    std::function<void(const std::string& minigameTypeName)> challengeLevelUnlockedPopup;
    std::function<void(const Tournaments::TournamentData& tournament)> tournamentUnlockedPopup;
};

/// An authored live event of the battle tab's list, saved by guid. The player reveals it for a small currency
/// amount; a temporary one then runs out `durationInMinutes` later. Read-only at run time; the concrete kinds say
/// what it offers and how it unlocks.
class GameEventData : public SavableScriptableObject {
public:
    static inline GameEventLinks links;

    /// The event's name in the mission analytics events.
    std::string analyticsId;
    bool isTemporary = false;
    float durationInMinutes = 0;
    Currency* revealCurrency = nullptr;
    int revealCurrencyAmount = 0;

    bool IsTemporary() const { return isTemporary; }
    float DurationInMinutes() const { return durationInMinutes; }
    Currency* RevealCurrency() const { return revealCurrency; }
    int RevealCurrencyAmount() const { return revealCurrencyAmount; }

    virtual LocalizedString DisplayName() const = 0;
    /// The event lacks its content and must be ignored.
    virtual bool IsNull() const = 0;
    /// What the event does as it becomes unlocked; delayed parts run on `context`.
    virtual void OnUnlock(Component& context) = 0;
    /// Whether the event may unlock by itself when the home screen opens.
    virtual bool CanBeUnlocked() const = 0;

    void Fields(Archive& archive) override;
};

/// An offer of one challenge level of a mini-game, paying `reward` once that level is completed.
class ChallengeLevelEventData : public GameEventData {
public:
    GameTypeSerialized game;
    std::unique_ptr<Reward> reward;

    ChallengeLevelEventData();
    ~ChallengeLevelEventData() override;

    const std::string& Game() const { return game.fullName; }
    /// The challenge title of the mini-game's settings; empty when the game has none.
    LocalizedString DisplayName() const override;
    /// True when `game` names no mini-game state.
    bool IsNull() const override { return !game.MinigameType(); }
    void OnUnlock(Component& context) override;

    void Fields(Archive& archive) override;

protected:
    void ShowUnlockedPopup() const;
};

/// The opening of a tournament: unlocking the event unlocks the tournament, keeping any progress it already has.
class TournamentEventData : public GameEventData {
public:
    Tournaments::TournamentData* tournament = nullptr;

    Tournaments::TournamentData* Tournament() const { return tournament; }
    LocalizedString DisplayName() const override;
    bool IsNull() const override { return tournament == nullptr; }
    /// Unlocks the tournament, then shows its popup one frame later.
    void OnUnlock(Component& context) override;

    void Fields(Archive& archive) override;

protected:
    void UnlockTournament() const;
    void ShowUnlockedPopup() const;
};

/// A tournament that opens by itself once the player's pack position reaches `unlockableAt`.
class PRTournamentEventData final : public TournamentEventData {
public:
    PackId unlockableAt;

    const PackId& UnlockableAt() const { return unlockableAt; }
    bool CanBeUnlocked() const override { return unlockableAt.IsElapsed(); }
    void Fields(Archive& archive) override;
};

/// A challenge level authored with a pack position that nothing reads: it never unlocks by itself.
class PRChallengeLevelEventData final : public ChallengeLevelEventData {
public:
    PackId unlockableAt;

    bool CanBeUnlocked() const override { return false; }
    void Fields(Archive& archive) override;
};

/// A tournament opened by its trophy-road tier; its popup waits two seconds of game time.
class TRTournamentEventData final : public TournamentEventData {
public:
    bool CanBeUnlocked() const override { return false; }
    void OnUnlock(Component& context) override;
};

/// A challenge level opened by its trophy-road tier; its popup waits two seconds of game time.
class TRChallengeLevelEventData final : public ChallengeLevelEventData {
public:
    bool CanBeUnlocked() const override { return false; }
    void OnUnlock(Component& context) override;
};

}  // namespace GameEvents

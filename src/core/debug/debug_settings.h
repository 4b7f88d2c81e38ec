#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "core/design/game_type_serialized.h"
#include "engine/data/resources.h"

/// What the debug switches act on in the save sections and the features above the core; `app/` fills it in. A
/// switch that is on while its hook is missing is logged and does nothing.
struct DebugSwitchLinks {
    /// How many cards the collection section's current collection holds.
    std::function<int()> collectionCardCount;
    /// Adds one random card of the current set that is not owned yet.
    std::function<void()> addRandomNewCard;
    std::function<void()> markCollectionDirty;
    /// Sets the player section's no-ads flag.
    std::function<void()> setNoAds;
    /// Makes this mini-game the one the shop's play button starts next, unlocking it first when needed.
    std::function<void(std::string_view gameType)> forceGame;
    /// Adds the current set's card at this index to the collection, as if found in a pack.
    std::function<void(int index)> addCurrentSetCard;
    /// Hands the battle settings' test decks, unshuffled, to the battle state.
    std::function<void()> handTestDecks;
    /// For the unlock-everything button: completes the tutorial, then unlocks the whole collection.
    std::function<void()> completeTutorial;
    std::function<void()> unlockAllCollection;
};

/// The designers' and testers' switches for a build, authored with the design settings and reached through
/// `GameDesign::Debug`. Every switch ships off. The state manager applies the start-time ones once, as the main
/// scene starts; a few features read single switches themselves.
class DebugSettings : public Asset {
public:
    enum class FlowModifier : int32_t { None = 0, TournamentBattle = 1, ThreeCardGame = 2 };

    static inline DebugSwitchLinks links;

    /// Shows the mini-game loop's cheat buttons on the home tab, and the unlock-everything button.
    bool progressionShopButtons = false;
    bool noAds = false;
    bool skipTutorial = false;
    /// No special offers on entering the shop, and no logo lifting at start.
    bool skipSpecialOffers = false;
    /// After a pack, the album is skipped even with new cards to sleeve.
    bool skipCardSleeve = false;
    FlowModifier flowModifier = FlowModifier::None;
    bool forceGameToPlay = false;
    GameTypeSerialized gameToPlay;
    /// Tops the current set's collection up to this many cards at start.
    int32_t startingCards = 0;
    /// Adds the current set's cards 9 to 17 at start.
    bool getGoldPack = false;
    bool alwaysGoToBinder = false;
    /// The phone's stand-in services refuse: notifications are not permitted, push registration fails, the review
    /// flow reports an error.
    bool denyNotifications = false;
    bool failPushRegistration = false;
    bool failReviewFlow = false;

    /// Applies the start-time switches, in order: starting cards, no ads, the forced game, the gold pack, the
    /// battle's test decks. With every switch off it changes nothing.
    void LoadDebugSettings() const;

    /// Sets one switch from "NAME=VALUE", as a tester gives it on the command line: true/false (or 1/0) for the
    /// flags, a number for `startingCards`, None/TournamentBattle/ThreeCardGame (or 0/1/2) for `flowModifier`, a
    /// mini-game state's type name for `gameToPlay`. Throws `std::invalid_argument` naming what is wrong.
    void Apply(std::string_view assignment);

    void Fields(Archive& archive) override;
};

/*
 * Turns debug switches into effects through the hooks in `DebugSettings::links`, so this code does
 * not depend on the features it alters. `Apply` only parses and stores one switch, and
 * `LoadDebugSettings` later calls the hooks for those that are on, so assignments must come before
 * it to count at start. Malformed assignments throw, while a missing hook only logs a warning and
 * skips its switch.
 */
#include "core/debug/debug_settings.h"

#include <charconv>
#include <stdexcept>
#include <string>

#include "core/states/game_state_manager.h"
#include "platform/log.h"

namespace {

// The gold pack is the set's third page of nine.
constexpr int GoldPackFirst = 9, GoldPackLast = 17;

// Call this only once the switch is known to be on, as the warning says so; the callers test the
// switch first.
bool Has(const auto& hook, std::string_view switchName) {
    if (!hook) Log::Warning("The debug switch {} is on, but nothing in this build acts on it", switchName);
    return static_cast<bool>(hook);
}

void AddStartingCards(int startingCards) {
    const DebugSwitchLinks& links = DebugSettings::links;
    if (!Has(links.collectionCardCount, "startingCards") || !Has(links.addRandomNewCard, "startingCards")) return;
    bool added = false;
    // The count is read once and then raised by one per call, so the loop ends even if the hook
    // adds nothing. With 3 cards held and 5 asked for, the hook runs twice.
    for (int held = links.collectionCardCount(); held < startingCards; ++held) {
        links.addRandomNewCard();
        added = true;
    }
    if (added && links.markCollectionDirty) links.markCollectionDirty();
}

void AddGoldPack() {
    const DebugSwitchLinks& links = DebugSettings::links;
    if (!Has(links.addCurrentSetCard, "getGoldPack")) return;
    for (int index = GoldPackFirst; index <= GoldPackLast; ++index) links.addCurrentSetCard(index);
    // Marking the collection is optional: without that hook the cards are still added, and no
    // warning is logged.
    if (links.markCollectionDirty) links.markCollectionDirty();
}

// Pairs a switch name with a pointer to its member, so `Apply` can set any plain flag through one
// loop. A new on/off switch needs a row here to be settable by name.
struct Flag {
    std::string_view name;
    bool DebugSettings::* field;
};

constexpr Flag Flags[] = {
    {"progressionShopButtons", &DebugSettings::progressionShopButtons},
    {"noAds", &DebugSettings::noAds},
    {"skipTutorial", &DebugSettings::skipTutorial},
    {"skipSpecialOffers", &DebugSettings::skipSpecialOffers},
    {"skipCardSleeve", &DebugSettings::skipCardSleeve},
    {"forceGameToPlay", &DebugSettings::forceGameToPlay},
    {"getGoldPack", &DebugSettings::getGoldPack},
    {"alwaysGoToBinder", &DebugSettings::alwaysGoToBinder},
    {"denyNotifications", &DebugSettings::denyNotifications},
    {"failPushRegistration", &DebugSettings::failPushRegistration},
    {"failReviewFlow", &DebugSettings::failReviewFlow},
};

[[noreturn]] void Refuse(std::string_view assignment, std::string_view allowed) {
    throw std::invalid_argument("debug switch \"" + std::string(assignment) + "\": " + std::string(allowed));
}

// The accepted words are case-sensitive, and an empty value is refused. `Refuse` never returns,
// which is why no return follows it.
bool ParseFlag(std::string_view assignment, std::string_view value) {
    if (value == "true" || value == "1" || value == "on") return true;
    if (value == "false" || value == "0" || value == "off") return false;
    Refuse(assignment, "expects true or false");
}

int32_t ParseCount(std::string_view assignment, std::string_view value) {
    int32_t number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // `from_chars` stops at the first character it cannot use, so the end check is what refuses
    // "12x". "-1" parses and fails the sign check; an empty or too large number sets `error`.
    if (error != std::errc() || end != value.data() + value.size() || number < 0)
        Refuse(assignment, "expects a whole number, 0 or more");
    return number;
}

DebugSettings::FlowModifier ParseFlow(std::string_view assignment, std::string_view value) {
    using Flow = DebugSettings::FlowModifier;
    if (value == "None" || value == "0") return Flow::None;
    if (value == "TournamentBattle" || value == "1") return Flow::TournamentBattle;
    if (value == "ThreeCardGame" || value == "2") return Flow::ThreeCardGame;
    Refuse(assignment, "expects None, TournamentBattle or ThreeCardGame");
}

}  // namespace

void DebugSettings::LoadDebugSettings() const {
    if (startingCards > 0) AddStartingCards(startingCards);
    // The switch is tested before `Has`, so a missing hook is reported only for a switch that is
    // on.
    if (noAds && Has(links.setNoAds, "noAds")) links.setNoAds();
    // `gameToPlay` has no effect here unless `forceGameToPlay` is on as well.
    if (forceGameToPlay && Has(links.forceGame, "forceGameToPlay")) links.forceGame(gameToPlay.fullName);
    if (getGoldPack) AddGoldPack();
    if (flowModifier == FlowModifier::TournamentBattle && Has(links.handTestDecks, "flowModifier"))
        links.handTestDecks();
}

void DebugSettings::Apply(std::string_view assignment) {
    // Splits at the first equals sign; a later one belongs to the value.
    const size_t equals = assignment.find('=');
    if (equals == std::string_view::npos) Refuse(assignment, "expects SWITCH=VALUE");
    const std::string_view name = assignment.substr(0, equals);
    const std::string_view value = assignment.substr(equals + 1);

    for (const auto& [flagName, field] : Flags)
        if (name == flagName) {
            // Parsing comes before the write, so a refused value leaves the switch as it was.
            this->*field = ParseFlag(assignment, value);
            return;
        }
    if (name == "startingCards") {
        startingCards = ParseCount(assignment, value);
    } else if (name == "flowModifier") {
        flowModifier = ParseFlow(assignment, value);
    } else if (name == "gameToPlay") {
        const GameTypeSerialized game{std::string(value)};
        // Checked on a temporary, so an unknown state name throws with the earlier game still in
        // place.
        if (!game.MinigameType()) Refuse(assignment, "expects a mini-game state, such as SortGameState");
        gameToPlay = game;
    } else {
        Refuse(assignment, "no such switch");
    }
}

// The keys are the same names that `Apply` accepts; keep the two in step when adding a switch.
void DebugSettings::Fields(Archive& archive) {
    archive("progressionShopButtons", progressionShopButtons);
    archive("noAds", noAds);
    archive("skipTutorial", skipTutorial);
    archive("skipSpecialOffers", skipSpecialOffers);
    archive("skipCardSleeve", skipCardSleeve);
    archive("flowModifier", flowModifier);
    archive("forceGameToPlay", forceGameToPlay);
    archive("gameToPlay", gameToPlay);
    archive("startingCards", startingCards);
    archive("getGoldPack", getGoldPack);
    archive("alwaysGoToBinder", alwaysGoToBinder);
    archive("denyNotifications", denyNotifications);
    archive("failPushRegistration", failPushRegistration);
    archive("failReviewFlow", failReviewFlow);
}

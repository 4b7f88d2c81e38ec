/*
 * Invents rivals by joining a random nickname, a random card's art and a power figure. The
 * overloads differ in where the art and the power come from, and both finish in Player, which
 * yields nothing when no nickname can be read. Callers must therefore handle an empty optional or
 * a short list.
 */
#include "modes/tournaments/pvp/fake_player_generator.h"

#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <numeric>

#include "collection/catalogue/card_data.h"
#include "collection/catalogue/card_set.h"
#include "collection/catalogue/global_data.h"
#include "collection/save/collection_rules.h"
#include "core/services/random/game_util.h"
#include "core/services/random/random.h"
#include "engine/data/resources.h"
#include "modes/trophy_road/trophy_road_settings.h"
#include "platform/files/files.h"
#include "platform/log.h"

namespace PVP::FakePlayerGenerator {

namespace {

/// A nickname drawn from the shipped list; none without the list, empty for an empty list.
std::optional<std::string> Nickname() {
    const std::filesystem::path path = Resources::Root() / (std::string(NicknamesPath) + ".json");
    if (!std::filesystem::exists(path)) {
        Log::Error("No File JSON non trovato in Resources");
        return std::nullopt;
    }
    std::vector<std::string> names;
    // Broken JSON, a missing key and entries that are not strings all throw, and are turned into a
    // logged error and no name.
    try {
        names = nlohmann::json::parse(Files::Read(path)).at("NicknamesList").get<std::vector<std::string>>();
    } catch (const std::exception& error) {
        Log::Error("Nickname list {}: {}", path.string(), error.what());
        return std::nullopt;
    }
    return GameUtil::GetRandomElement(names);
}

std::optional<PlayerInfo> Player(AssetReference icon, int power) {
    std::optional<std::string> nickname = Nickname();
    if (!nickname) return std::nullopt;
    return PlayerInfo{std::move(*nickname), std::move(icon), power};
}

}  // namespace

// With power 101 and an increment of 10, the raise is 10.1, rounded up to 11, so 112 is shown.
int ShownPower(int power, float increment) {
    return power + static_cast<int>(std::ceil(increment * static_cast<float>(power) / 100.f));
}

std::optional<PlayerInfo> GenerateFakePlayer(const std::vector<TournamentBattle::DeckCardData>& deck) {
    // The sum is the deck's true power; the increment is applied just to the shown figure. An
    // empty deck sums to 0.
    const int power = std::accumulate(deck.begin(), deck.end(), 0,
                                      [](int sum, const auto& entry) { return sum + entry.RealPower(); });
    const TournamentBattle::DeckCardData entry = GameUtil::GetRandomElement(deck);
    // An entry without a card gives an empty icon reference rather than a null access.
    AssetReference icon = entry.cardData ? entry.cardData->cardSpriteReference : AssetReference{};
    return Player(std::move(icon), ShownPower(power, TrophyRoadSettings::Current().opponentPowerFakeIncrement));
}

std::optional<PlayerInfo> GenerateFakePlayer(int power) {
    const CardSet& set = GlobalData::GetSet(CollectionRules::Current().CurrentSetIndex());
    const CardData* card = GameUtil::GetRandomElement(set.cards);
    return Player(card ? card->cardSpriteReference : AssetReference{}, power);
}

std::vector<PlayerInfo> GenerateFakePlayers(int amount, int power) {
    std::vector<PlayerInfo> players;
    // A power of 100 draws from 95 to 104. Decoys that could not be made are skipped, so the list
    // may be shorter than the amount, or empty.
    for (int i = 0; i < amount; ++i)
        if (std::optional<PlayerInfo> player = GenerateFakePlayer(Random::Range(power - 5, power + 5)))
            players.push_back(std::move(*player));
    return players;
}

}  // namespace PVP::FakePlayerGenerator

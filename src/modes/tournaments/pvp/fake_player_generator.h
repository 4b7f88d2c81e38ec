#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/deck_card_data.h"
#include "core/services/caches/asset_reference.h"

namespace PVP {

/// A made-up player shown as a rival: a nickname, a card's art as its icon, and a deck power.
struct PlayerInfo {
    std::string nickName;
    AssetReference icon;
    int deckPower = 0;

    const std::string& Nickname() const { return nickName; }
    const AssetReference& Icon() const { return icon; }
    int DeckPower() const { return deckPower; }
};

/// Makes the rivals of the versus panel from the nickname list shipped in "PVP/Nicknames" ({"NicknamesList": [...]}),
/// read afresh for every player. Without that file each call logs an error and makes nobody.
namespace FakePlayerGenerator {

inline constexpr const char* NicknamesPath = "PVP/Nicknames";

/// The opponent of a deck: its power shown raised by the trophy road's fake increment, a random card's art.
std::optional<PlayerInfo> GenerateFakePlayer(const std::vector<TournamentBattle::DeckCardData>& deck);
/// A decoy of the given power with the art of a random card of the current set.
std::optional<PlayerInfo> GenerateFakePlayer(int power);
/// `amount` decoys, each of a power within power - 5 .. power + 4.
std::vector<PlayerInfo> GenerateFakePlayers(int amount, int power);
/// A deck power as the versus panel shows it: raised by `increment` percent, rounded up, in single precision.
int ShownPower(int power, float increment);

}  // namespace FakePlayerGenerator

}  // namespace PVP

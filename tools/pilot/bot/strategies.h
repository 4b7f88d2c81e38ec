#pragma once

#include <span>
#include <string_view>

#include "bot.h"

/// Where the tutorials' pointing hand points, when it shows: its fingertip, at the top of the picture, or at the
/// bottom when the hand reaches down from above.
std::optional<glm::vec2> HandFingertip(const BotPlayer& player);

/// What the game says at a few moments the bot waits for, in each of the game's languages, as a player of either
/// reads it.
namespace Sayings {
inline constexpr std::string_view YourTurn[] = {"Your turn!", "¡Tu turno!"};
inline constexpr std::string_view TapToReveal[] = {"Tap to reveal!", "¡Toca para descubrirla!"};
}  // namespace Sayings

/// Whether the screen shows one of these sayings.
bool ShowsSaying(const BotPlayer& player, std::span<const std::string_view> saying);

// Each feature's habits, added in the order they are tried: overlays first, then the screens beneath.
void AddPopupStrategies(BotStrategies& strategies);
void AddPostPackStrategies(BotStrategies& strategies);
void AddEventStrategies(BotStrategies& strategies);
void AddLiveOpsStrategies(BotStrategies& strategies);
void AddShopStrategies(BotStrategies& strategies);
void AddAscensionStrategies(BotStrategies& strategies);
void AddRoadStrategies(BotStrategies& strategies);
void AddThreeCardStrategies(BotStrategies& strategies);
void AddUnpackStrategies(BotStrategies& strategies);
void AddAlbumStrategies(BotStrategies& strategies);
void AddMemoryStrategies(BotStrategies& strategies);
void AddSortStrategies(BotStrategies& strategies);
void AddMahjongStrategies(BotStrategies& strategies);
void AddCardJamStrategies(BotStrategies& strategies);
void AddJigsawStrategies(BotStrategies& strategies);
void AddMatchCardsStrategies(BotStrategies& strategies);
void AddFindFakeStrategies(BotStrategies& strategies);
void AddTypeBattleStrategies(BotStrategies& strategies);
void AddPromoBoxStrategies(BotStrategies& strategies);
void AddBattleStrategies(BotStrategies& strategies);
void AddTabStrategies(BotStrategies& strategies);
void AddTournamentStrategies(BotStrategies& strategies);

#pragma once

#include "bot.h"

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

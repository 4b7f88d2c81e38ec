/*
 * Binds each settings class to the string that stands for it in authored files. The strings are
 * part of the data format: renaming a class means either keeping its string or changing the files
 * that use it.
 */
#include "core/design/design_types.h"

#include "core/design/game_design.h"
#include "core/l10n/l10n.h"

void RegisterDesignTypes() {
    Types::Register<GameDesign>("GameDesign");
    Types::Register<L10n>("L10n");
    Types::Register<DebugSettings>("DebugSettings");
    Types::Register<MonetizationSettings>("MonetizationSettings");
    Types::Register<ThreeCardGameSettings>("ThreeCardGameSettings");
    Types::Register<SortSettings>("SortSettings");
    Types::Register<JigsawSettings>("JigsawSettings");
    Types::Register<MemorySettings>("MemorySettings");
    Types::Register<MahjongSettings>("MahjongSettings");
    Types::Register<CardJamSettings>("CardJamSettings");
    Types::Register<MatchCardsSettings>("MatchCardsSettings");
    Types::Register<FindFakeSettings>("FindFakeSettings");
    Types::Register<BattleSettings>("BattleSettings");
}

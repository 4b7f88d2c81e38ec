#pragma once

/// Registers the battle's own authored classes (its settings, the tutorial's data and its twelve steps) under the
/// names their files give as "type".
void RegisterBattleStateTypes();

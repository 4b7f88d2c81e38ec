#pragma once

/// Registers the battle's authored classes (ability behaviours, target selectors, damage modifiers) under the names
/// their files give as "type".
void RegisterBattleTypes();

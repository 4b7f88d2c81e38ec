#pragma once

/// Registers the battle's authored classes (ability behaviours, target selectors, damage modifiers, effect pools)
/// under the names their files give as "type", and the templates of the battle's pooled effects.
void RegisterBattleTypes();

#pragma once

/// Connects the collection section's rules with the unlock rules, which sit beside them and call each other.
void LinkCollectionRules();

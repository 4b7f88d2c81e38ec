#pragma once

#include <functional>

/// Whether the lucky-spin wheel has opened (its unlock position is elapsed), which decides whether packs may hold
/// ticket cards. The lucky-spin feature installs the test; until then the wheel counts as closed.
namespace LuckySpinGate {

inline std::function<bool()> isUnlocked;

inline bool IsUnlocked() { return isUnlocked && isUnlocked(); }

}  // namespace LuckySpinGate

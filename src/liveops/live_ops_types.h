#pragma once

/// Registers the live operations' authored classes (live events, daily tasks, the lucky spin,
/// the shop) under the names their
/// files give as "type".
void RegisterLiveOpsTypes();

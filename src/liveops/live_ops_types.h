#pragma once

/// Registers the live operations' authored classes (live events, daily tasks) under the names their files give as
/// "type".
void RegisterLiveOpsTypes();

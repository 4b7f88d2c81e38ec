#pragma once

/// Registers the trophy road's authored classes under the names their files give as "type".
void RegisterTrophyRoadTypes();

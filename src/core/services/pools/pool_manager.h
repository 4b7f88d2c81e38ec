#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

class PoolData;

/// Creates the main scene's authored pools when it wakes, in the order listed: each keeps its items under a child of
/// this object named after its template. The pools outlive it in their data objects, but their items go with it.
class PoolManager : public Component {
public:
    std::vector<PoolData*> pools;
    /// Where authoring tools look for pool data; unused while the game runs.
    std::string searchFolderPath = "Assets/_Project/Data/Pools";

protected:
    void Awake() override;
};

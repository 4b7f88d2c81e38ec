#pragma once

#include "support/authored_world.h"

/// The authored objects of the later features that their tests share: a first trophy-road league whose tier opens the
/// tournament's road event and a later one with a challenge tier, a two-match tournament with its live event, a
/// daily task, two sets and the trophy-road settings.
class FeatureWorldTest : public AuthoredWorldTest {
protected:
    void SetUp() override;
    /// Gives the first set one pack pool, Meadow, of twelve packs.
    void WriteMeadowPool() const;
};

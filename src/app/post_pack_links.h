#pragma once

/// Points the state manager's start and the rewards at what follows a pack: the single-card opening's state, the
/// choice of the next state, and the queues of packs and cards opened in a row.
void LinkPostPackFlow();

#pragma once

/// Points the state manager's start and the shop at the pack opening: the state a saved `Unpack` phase resumes in,
/// the flag that sets the pack up at once, the placeholder the bought pack flies to, and what a currency extra card
/// pays when it comes up.
void LinkPackOpening();

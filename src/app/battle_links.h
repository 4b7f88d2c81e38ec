#pragma once

/// Wires the card battle to the start-up: the state the debug battle flow enters, and the test decks it hands over.
void LinkBattle();

#pragma once

/// Registers the tournaments' authored classes under the names their files give as "type".
void RegisterTournamentTypes();

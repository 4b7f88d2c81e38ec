#pragma once

/// Registers the ascension mode's authored classes under the names their files give as "type".
void RegisterAscensionTypes();

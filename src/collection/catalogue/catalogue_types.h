#pragma once

/// Registers the catalogue's authored classes under the names their files give as "type".
void RegisterCatalogueTypes();

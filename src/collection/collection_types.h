#pragma once

/// Registers the pack rules' authored classes (the content recipes a pack names as its "variant", the extra cards and
/// their rarities) under the names their files give as "type". Call once at start-up, next to the catalogue's.
void RegisterCollectionTypes();

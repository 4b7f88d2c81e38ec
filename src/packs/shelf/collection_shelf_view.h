#pragma once

#include <glm/glm.hpp>

#include "engine/scene/ref.h"

class HorizontalFOV;
class Scene;

/// Where the promo box meets the shelf: the shelf pose's framing, where a single card waits before its opening, and
/// where the emptied box's bottom and lid are put down.
struct CollectionShelfMarks {
    Ref<HorizontalFOV> cameraFov;
    glm::vec3 singleCardShow{0};
    glm::vec3 bottomBoxPlace{0};
    glm::vec3 topBoxPlace{0};
};

/// Builds the collection shelf around (1500, 0, 0): the wall in its set's finish, an upper shelf of promo-card stands
/// with their locked looks and a lower shelf of gadget places, the show mark and its sparkles, the shelf state with
/// its camera pose "CollectionShelf" and the owned-cards bar. Call it while the scene is built.
CollectionShelfMarks BuildCollectionShelf(Scene& scene);

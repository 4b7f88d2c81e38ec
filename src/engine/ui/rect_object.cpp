/*
 * Adds a named child, makes its transform a rectangle and fills in the layout, returning the child
 * so that the caller can add components to it.
 */
#include "engine/ui/rect_object.h"

#include "engine/scene/object.h"

Object& AddRect(Object& parent, std::string name, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot,
                glm::vec2 position, glm::vec2 size) {
    Object& object = parent.AddChild(std::move(name));
    RectLayout& layout = object.transform.MakeRect();
    layout.anchorMin = anchorMin;
    layout.anchorMax = anchorMax;
    layout.pivot = pivot;
    layout.anchoredPosition = position;
    layout.sizeDelta = size;
    return object;
}

#pragma once

class Component;

/// Questions that only an editor can answer; the game gives its fixed answer.
namespace EditorUtil {

/// Whether the component is selected in an editor's scene view: never, in the game.
inline bool IsSelectedInScene(const Component&) { return false; }

}  // namespace EditorUtil

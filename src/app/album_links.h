#pragma once

/// Points the state manager's start at the album and at the saved phase, so a saved `BinderGame` resumes there.
void LinkAlbum();

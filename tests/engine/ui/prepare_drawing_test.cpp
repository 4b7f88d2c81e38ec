/*
 * Checks that PrepareDrawing queues the mesh renderers under an object, inactive branches
 * included, and that NextPrepared hands them out in order, then returns null.
 */
#include <gtest/gtest.h>

#include "engine/render/scene_components.h"
#include "engine/ui/graphic.h"
#include "support/world_fixture.h"

namespace {

class PrepareDrawingTest : public WorldTest {};

TEST_F(PrepareDrawingTest, EveryMeshUnderAViewShownOrHiddenWaitsInTurnAndOnesGoneSinceArePassedOver) {
    Object& view = Object::Create("View");
    MeshRenderer& shown = view.AddChild("Shown").Add<MeshRenderer>();
    Object& hidden = view.AddChild("Hidden");
    MeshRenderer& inside = hidden.AddChild("Inside").Add<MeshRenderer>();
    MeshRenderer& gone = hidden.AddChild("Gone").Add<MeshRenderer>();
    hidden.SetActive(false);
    RunFrames(1);

    PrepareDrawing(view);
    // Destroyed while it is still queued, so the queue must pass over an entry whose renderer is
    // gone.
    Destroy(gone.GetObject());
    RunFrames(1);
    EXPECT_EQ(MeshRenderer::NextPrepared(), &shown);
    EXPECT_EQ(MeshRenderer::NextPrepared(), &inside);
    EXPECT_EQ(MeshRenderer::NextPrepared(), nullptr);
}

}  // namespace

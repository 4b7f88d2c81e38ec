/*
 * Drives a CardPackBox holding three child packs and reads back which of them are active. The
 * fixture builds the box and its packs in one Build call and runs a frame before each test. The
 * tests then call SetAmount or Reset on that shared box and compare active flags, positions and
 * the pack to be taken next.
 */
#include <gtest/gtest.h>

#include "collection/views/pack_views.h"
#include "engine/scene/object.h"
#include "support/world_fixture.h"

namespace {

/// A box of three packs on a shelf, with no pictures to draw.
class PackBox : public WorldTest {
protected:
    CardPackBox* box = nullptr;

    void SetUp() override {
        world.Build([&] {
            Object& shelf = Object::Create("Box");
            box = &shelf.Add<CardPackBox>();
            for (int i = 0; i < 3; ++i)
                box->packsGraphics.emplace_back(shelf.AddChild("Pack " + std::to_string(i)).Add<CardPackGraphic>());
        });
        RunFrames(1);
    }

    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (const auto& pack : box->packsGraphics) shown.push_back(pack->GetObject().ActiveSelf());
        return shown;
    }
};

TEST_F(PackBox, TheLastPacksShowAndTheFirstShownIsTakenNext) {
    struct Case {
        int amount;
        std::vector<bool> shown;
        int current;
    };
    // With three packs, an amount of 2 hides index 0 and makes index 1 current. Amounts above
    // three show all of them; zero or less hides all, while the current pack stays at the last
    // index, 2.
    for (const Case& c : {Case{2, {false, true, true}, 1}, Case{0, {false, false, false}, 2},
                          Case{5, {true, true, true}, 0}, Case{-1, {false, false, false}, 2}}) {
        SCOPED_TRACE(c.amount);
        box->SetAmount(c.amount);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(box->CurrentPack(), box->packsGraphics[static_cast<size_t>(c.current)].Get());
    }
}

TEST_F(PackBox, AResetPutsEveryPackBackInPlaceAndShowsIt) {
    box->SetAmount(1);
    Transform& pack = box->packsGraphics[0]->GetTransform();
    pack.SetLocalPosition({3, 4, 5});
    box->GetTransform().SetLocalPosition({1, 0, 0});
    box->Reset();
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(pack.LocalPosition(), glm::vec3(0));
    EXPECT_EQ(box->GetTransform().LocalPosition(), glm::vec3(0));
}

}  // namespace

/*
 * Builds a separate shelf of two boxes with four packs each beside the shop scene, hands it a pack
 * and a shelf index, and counts the packs left active. The result depends on how the shelf's index
 * compares with the current pool in the save, and on the counter.
 */
#include "packs/shop/shop_shelf.h"

#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "packs/shop/shop_fixture.h"

namespace {

TEST_F(ShopTest, AShelfFillsItsBoxesFromTheBackWithThePacksItsPoolHasLeft) {
    struct Case {
        int shelf, currentPool, counter;
        std::vector<int> shown;
        int currentBox;
        bool locked;
    };
    // With counter 2, 8 - 2 = 6 packs remain: four in the back box and two in the front. Counter 9
    // is past the shelf's 8, yet one pack stays at the back. A shelf after the current pool is
    // full and locked; one before it is empty, with the back box still given as current.
    for (const Case& c : {Case{0, 0, 2, {2, 4}, 0, false}, Case{0, 0, 9, {0, 1}, 1, false},
                          Case{1, 0, 0, {4, 4}, 0, true}, Case{0, 1, 0, {0, 0}, 1, false}}) {
        Open([&](SaveLoadManager& store) {
            store.collectionSave.currentPackPoolIndex = c.currentPool;
            store.collectionSave.hitTimelineCounter = c.counter;
        });
        ShopShelf* shelf = nullptr;
        std::vector<CardPackBox*> row;
        Label* power = nullptr;
        world->Build([&] {
            Object& object = Object::Create("Shelf");
            shelf = &object.Add<ShopShelf>();
            for (int b = 0; b < 2; ++b) {
                Object& boxObject = object.AddChild("Box " + std::to_string(b));
                auto& box = boxObject.Add<CardPackBox>();
                for (int i = 0; i < Capacity; ++i)
                    box.packsGraphics.emplace_back(&boxObject.AddChild("Pack").Add<CardPackGraphic>());
                shelf->boxes.emplace_back(&box);
                row.push_back(&box);
            }
            shelf->lockedUI = &object.AddChild("Locked");
            power = &object.AddChild("Power").Add<Label>();
            shelf->powerText = power;
        });
        // Called once the build is done, because it fills the boxes, the lock and the power text
        // that were wired there.
        shelf->SetShelf(Pack(c.shelf ? "B" : "A"), c.shelf);

        SCOPED_TRACE(testing::Message() << "shelf " << c.shelf << ", pool " << c.currentPool << ", counter "
                                        << c.counter);
        std::vector<int> shown;
        for (const CardPackBox* box : row) {
            int count = 0;
            for (const auto& graphic : box->packsGraphics) count += graphic->GetObject().ActiveSelf() ? 1 : 0;
            shown.push_back(count);
        }
        EXPECT_EQ(shelf->PacksAmount(), 2 * Capacity);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(shelf->CurrentBox(), row[c.currentBox]);
        EXPECT_EQ(shelf->lockedUI->ActiveSelf(), c.locked);
        EXPECT_EQ(row[1]->PackData(), Pack(c.shelf ? "B" : "A"));
        // The row is centred along the world's left.
        EXPECT_FLOAT_EQ(row[0]->GetObject().transform.LocalPosition().x, 8);
        EXPECT_FLOAT_EQ(row[1]->GetObject().transform.LocalPosition().x, -8);
        EXPECT_EQ(power->Text(), "0/6");
    }
}

}  // namespace

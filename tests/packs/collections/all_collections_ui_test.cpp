/*
 * Checks the list of collections against a small catalogue written as JSON for the test. SetUp
 * writes the catalogue, wakes the save manager, sets the progress, and then builds the canvas,
 * where a factory makes the list's entries for the screen under test. The test opens the screen,
 * reads the looks and bars of the entries, and taps two of them to follow the message as it
 * appears, restarts and goes away. Entry positions come from a shared formula, so the factory and
 * EntryAt have to change together.
 */
#include "packs/collections/all_collections_ui.h"

#include <gtest/gtest.h>

#include "collection/catalogue/card_data.h"
#include "collection/save/collection_rules.h"
#include "core/l10n/localized_label.h"
#include "core/saves/save_load_manager.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_object.h"
#include "packs/collections/collection_item_ui.h"
#include "support/authored_world.h"
#include "support/ui_fixture.h"
#include "ui/kit/bars.h"

namespace {

/// Three sets of 4, 2 and 3 cards, the second current, and two announced sets: a list of five entries, one above
/// the other, each a button with its looks and bar, and the screen's message.
class AllCollectionsTest : public AuthoredWorldTest {
protected:
    void SetUp() override {
        AuthoredWorldTest::SetUp();
        // The catalogue's files are written before Wake and before the first load by path. The
        // global data names the three sets, and each set in turn names its cards.
        Write("ScriptableData/Global Data", R"({"type": "GlobalData", "sets": ["ScriptableData/Sets/S0",
            "ScriptableData/Sets/S1", "ScriptableData/Sets/S2"]})");
        const int sizes[] = {4, 2, 3};
        for (int set = 0; set < 3; ++set) {
            std::string cards;
            for (int i = 0; i < sizes[set]; ++i) {
                const std::string name = "S" + std::to_string(set) + "-" + std::to_string(i);
                Write("ScriptableData/Cards/" + name, R"({"type": "CardData", "guid": ")" + name + "\"}");
                // Joins the quoted card paths with commas for the set's JSON array. The comma goes
                // before every card but the first, since JSON allows no trailing one.
                cards += (i ? ", " : "") + std::string("\"ScriptableData/Cards/") + name + "\"";
            }
            Write("ScriptableData/Sets/S" + std::to_string(set),
                  R"({"type": "CardSet", "guid": "set)" + std::to_string(set) + R"(", "cards": [)" + cards + "]}");
        }
        SaveLoadManager& store = Wake();
        // Index 1 makes the second set current, so sets 0 and 1 are open and set 2 is locked.
        store.collectionSave.currentSetIndex = 1;
        // One owned card of the first set's four is what gives its bar the 0.25 that the test
        // expects.
        CollectionRules::Current().AddCardToGlobalCollection(Resources::Load<CardData>("ScriptableData/Cards/S0-1"));
        RunUiPasses(*world, this);
        world->Build([this] { Build(); });
        RunFrames(1);
    }
    void TearDown() override {
        // The world goes before the base fixture's own teardown, so its objects are destroyed
        // while what that fixture holds is still there.
        world.reset();
        AuthoredWorldTest::TearDown();
    }

    void Build() {
        Object& root = Object::Create("Collections");
        root.Add<Canvas>();
        Object& list = AddRect(root, "List", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        Object& message = AddRect(root, "Message", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 20}, {400, 100});
        auto& backdrop = message.Add<Image>();
        backdrop.raycastTarget = false;
        Object& text = AddRect(message, "Text", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        text.Add<Label>();
        // The fields are wired in the same Build call that adds the component, so that they are
        // set before the first frame runs.
        auto& ui = root.Add<AllCollectionsUI>();
        ui.container = &list;
        ui.messageBackground = &backdrop;
        ui.messageText = &text.Add<LocalizedLabel>();
        ui.comingSoon = {{LocalizedString("Collections", "collections-soon-1"), ""},
                         {LocalizedString("Collections", "collections-soon-2"), ""}};
        // Makes an entry of the list with the parts that the screen switches on and off. It
        // captures the fixture to count the entries made so far, which fixes the height of the
        // next.
        ui.itemPrefab = [this](Object& container) -> CollectionItemUI& {
            // Heights fall by 300 from 1000: entry 0 stands at 1000, entry 1 at 700 and entry 2 at
            // 400. An entry is 200 tall, which leaves a gap of 100 between neighbours.
            const float y = 1000.f - 300.f * static_cast<float>(entries++);
            Object& entry = AddRect(container, "Entry", {0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, y}, {600, 200});
            entry.Add<Image>();
            entry.Add<Button>();
            auto& item = entry.Add<CollectionItemUI>();
            item.defaultUI = &entry.AddChild("Default");
            item.lockedUI = &entry.AddChild("Locked");
            item.comingSoonUI = &entry.AddChild("Coming Soon");
            Object& bar = entry.AddChild("Bar");
            item.progressBar = &bar;
            item.progressionBar = &bar.Add<Kit::ProgressBar>();
            return item;
        };
        screen = &ui;
    }
    /// The reference-canvas point of entry i.
    static glm::vec2 EntryAt(int i) { return {0, 1000.f - 300.f * static_cast<float>(i) - 1170}; }
    // Takes a point measured from the screen's centre in canvas units, two to a pixel. Entry 2 is
    // at 400 - 1170 = -770, so the press lands at 585 - 385 = 200 px, which is its height of 400
    // units. Press and release are queued a frame apart, so the button sees both.
    void Tap(glm::vec2 reference) {
        const glm::vec2 at = glm::vec2(270, 585) + reference * 0.5f;
        Input::QueuePointer(Input::PointerEvent::Kind::Down, at);
        RunFrames(1);
        Input::QueuePointer(Input::PointerEvent::Kind::Up, at);
        RunFrames(1);
    }
    Image& Backdrop() const { return *screen->messageBackground; }

    AllCollectionsUI* screen = nullptr;
    // Counts the entries across calls of the factory; it starts at 0 with the fixture, so entry 0
    // is the topmost.
    int entries = 0;
};

TEST_F(AllCollectionsTest, UnlockedSetsShowTheirCardsAndLockedOrAnnouncedOnesShowAMessage) {
    ASSERT_EQ(screen->Items().size(), 5u);
    int shown = 0;
    AllCollectionsUI::OnShow.Add(this, [&] { ++shown; });
    screen->Open();
    // The handler writes to a local variable through a reference, so it is taken off the static
    // event as soon as Open has returned.
    AllCollectionsUI::OnShow.RemoveAll(this);
    EXPECT_EQ(shown, 1);
    RunFrames(1);

    const auto bar = [&](int i) { return screen->Items()[static_cast<size_t>(i)]->progressionBar->Progress(); };
    EXPECT_FLOAT_EQ(bar(0), 0.25f);
    EXPECT_FLOAT_EQ(bar(2), 0) << "a locked set reads none of its cards";
    EXPECT_FALSE(screen->Items()[0]->lockedUI->ActiveSelf());
    EXPECT_TRUE(screen->Items()[2]->lockedUI->ActiveSelf());
    EXPECT_FALSE(screen->Items()[2]->progressBar->ActiveSelf());
    EXPECT_TRUE(screen->Items()[4]->comingSoonUI->ActiveSelf());

    // The locked set and an announced one answer with their messages; a second tap starts the message over.
    Tap(EntryAt(2));
    EXPECT_TRUE(Backdrop().GetObject().ActiveSelf());
    // The label shows the key in brackets here, which lets the check tell the messages apart
    // without any translated text.
    EXPECT_EQ(screen->messageText->GetObject().Get<Label>()->Text(), "[collections-locked]");
    // These 24 frames, 0.4 s, let the first message come up. A backdrop below half opacity just
    // after the next tap then shows that the fade began again.
    RunFrames(24);
    Tap(EntryAt(4));
    RunFrames(1);
    EXPECT_LT(Backdrop().color.a, 0.5f) << "the new message fades in from nothing";
    EXPECT_EQ(screen->messageText->GetObject().Get<Label>()->Text(), "[collections-coming-soon]");
    // Seconds are turned into frames at 60 a second. The cast cuts off a fraction, and the two
    // extra frames make up for it.
    RunFrames(static_cast<int>((0.3f + screen->messageHideDelay + 0.4f) * 60) + 2);
    EXPECT_FALSE(Backdrop().GetObject().ActiveSelf());
}

}  // namespace

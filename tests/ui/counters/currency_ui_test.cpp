/*
 * Drives a money counter with currency events and checks the number, the fade and the active state
 * it ends up with. SetUp builds the counter over a saved balance of 500, and a listener on
 * OnCurrencyCollected notes the displayed number at each event. The tests then send changes
 * through CurrencyManager or call Show and Hide, run frames for a stretch of virtual time, and
 * read the label, the notes and the CanvasGroup's alpha.
 */
#include "ui/counters/currency_ui.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "collection/currencies/currency.h"
#include "collection/currencies/currency_manager.h"
#include "core/saves/save_fixture.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "support/log_capture.h"
#include "ui/counters/currency_ui_view.h"

namespace {

/// A counter of Money with 500 in the bank, on a screen canvas in a woken save store.
class CurrencyUITest : public SaveStoreTest {
protected:
    void SetUp() override {
        SaveStoreTest::SetUp();
        Screen::SetSize({540, 1170});
        Wake().playerSave.SetCurrency(money, 500, false);
        gems.guid = "gems";
        world->Build([this] {
            Object& canvas = Object::Create("Canvas");
            canvas.Add<Canvas>();
            counter = &MakeCurrencyUI(canvas, money, false, Anchor::Top, 300, {0, -100}, 5);
        });
        // The event is static and the listener captures this, so TearDown has to remove it before
        // the fixture dies. It notes collections of whatever currency, so an empty list means none
        // was announced.
        CurrencyUI::OnCurrencyCollected.Add(this, [this](const Currency&) { shown.push_back(Shown()); });
    }
    void TearDown() override {
        CurrencyUI::OnCurrencyCollected.RemoveAll(this);
        SaveStoreTest::TearDown();
    }

    void RunSeconds(float seconds) {
        // Rounds up to whole frames, so a run does not stop short of the time asked for.
        for (int i = 0; i < static_cast<int>(std::ceil(seconds * VirtualClock::FramesPerSecond)); ++i) RunFrame();
    }
    int Shown() const { return std::stoi(counter->valueText->Text()); }
    float Alpha() const { return counter->GetObject().Get<CanvasGroup>()->alpha; }

    ::Money money;
    ::Gem gems;
    CurrencyUI* counter = nullptr;
    std::vector<int> shown;
};

TEST_F(CurrencyUITest, AGainFliesUpToFifteenIconsAndTheNumberRisesAsEachLands) {
    struct Case {
        int delta;
        int multiplier;
        size_t icons;
    };
    int balance = 500;
    // A gain of 100 stops at fifteen icons. The multiplier adds icons, not money: 6 times 2 flies
    // 12 icons, yet the balance rises by 6.
    for (const Case& c : {Case{1, 1, 1}, Case{100, 1, 15}, Case{6, 2, 12}}) {
        shown.clear();
        CurrencyManager::ModifyCurrencyParticles(money, c.delta, c.multiplier, glm::vec3(0), 0.1f);
        RunSeconds(3);
        balance += c.delta;
        ASSERT_EQ(shown.size(), c.icons) << c.delta;
        EXPECT_EQ(shown.back(), balance);
        for (size_t i = 1; i < shown.size(); ++i) EXPECT_GE(shown[i], shown[i - 1]);
        EXPECT_EQ(Alpha(), 0) << "the spray lets the counter go when it is over";
    }
}

TEST_F(CurrencyUITest, AnotherCurrencysEventsLeaveTheCounterAlone) {
    CurrencyManager::ModifyCurrencyParticles(gems, 100, 1, glm::vec3(0), 0.1f);
    CurrencyManager::OnCurrencyUIUpdated(gems, -40);
    RunSeconds(3);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(Shown(), 500);
    EXPECT_FALSE(counter->Active());
}

TEST_F(CurrencyUITest, ASpendingRollsDownWhileShownAndASecondOneTakesOverTheFirstsShow) {
    CurrencyManager::OnCurrencyUIUpdated(money, -50);
    RunSeconds(0.6f);
    EXPECT_EQ(counter->GetObject().Find("Frame/Change")->Get<Label>()->Text(), "-50");
    CurrencyManager::OnCurrencyUIUpdated(money, -20);
    RunSeconds(3);
    // Both spendings count: 500 - 50 - 20 = 430, although the second came while the first was
    // still on show.
    EXPECT_EQ(Shown(), 430) << "the first change tween ran on to its end";
    EXPECT_FALSE(counter->Active()) << "one show taken back, one hidden";
    EXPECT_EQ(Alpha(), 0);
}

TEST_F(CurrencyUITest, TwoScreensShowingItAndOneHidingKeepItVisible) {
    counter->Show();
    counter->Show();
    RunSeconds(0.5f);
    // Shows are counted, so the first hide leaves one standing and only the second fades the
    // counter out.
    counter->Hide();
    RunSeconds(0.5f);
    EXPECT_TRUE(counter->Active());
    EXPECT_EQ(Alpha(), 1);
    counter->Hide();
    RunSeconds(0.5f);
    EXPECT_EQ(Alpha(), 0);
    EXPECT_FALSE(counter->GetObject().Get<Canvas>()->Enabled());
}

TEST_F(CurrencyUITest, ACounterWhoseScreenIsNotUpKeepsInStepWithoutShowing) {
    // Hidden either way: its object inactive, or its screen saying it is not up.
    for (const bool inactive : {true, false}) {
        LogCapture log;
        // Read anew in each pass, because the balance carries over: -50 and +20 take 500 to 470,
        // then 470 to 440.
        const int before = Shown();
        shown.clear();
        if (inactive)
            counter->GetObject().Parent()->SetActive(false);
        else
            counter->screenShown = [] { return false; };
        CurrencyManager::OnCurrencyUIUpdated(money, -50);
        CurrencyManager::ModifyCurrencyParticles(money, 20, 1, glm::vec3(0), 0.1f);
        RunSeconds(1);
        EXPECT_TRUE(log.errors.empty());
        if (!inactive) EXPECT_EQ(Alpha(), 0) << "it never faded in";
        // Undoes both ways of hiding, so the second pass tests screenShown alone, under an active
        // parent.
        counter->GetObject().Parent()->SetActive(true);
        counter->screenShown = nullptr;
        EXPECT_EQ(Shown(), before - 30) << inactive;
        EXPECT_TRUE(shown.empty()) << "no icon flew";
    }
}

}  // namespace

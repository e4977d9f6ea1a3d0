// The energy panel on the shipped energies: one counter per energy with separators between
// them, locked until the energy's feature opens, each counter and bar following only its own
// energy through takes, rewards and restoration; the info button while the screen is shown; the
// max-pool alert counting a growth and a shrink, dropping a change made during one and showing
// one made while the screen was hidden.
#include <gtest/gtest.h>

#include "game/data/buffs/CountBuffInfo.h"
#include "game/data/buffs/EnergyCapacityBuffData.h"
#include "game/data/keys/EnergyKeys.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/economy/availability/AvailabilityManager.h"
#include "game/economy/buffs/BuffsManager.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/economy/restoration/EnergyRestorationManager.h"
#include "game/ui/items/BarRatio.h"
#include "game/ui/main/ChangeEnergyMaxPoolAlert.h"
#include "game/ui/main/EnergyPanel.h"
#include "tests/game/ui/UiWorld.h"
#include "ui/screens/ScreenDisposables.h"

namespace Tarnwell::Game::UI::Tests {
namespace {

using Main::ChangeEnergyMaxPoolAlert;
using Main::EnergyController;
using Main::EnergyPanel;
using ZazeZode::Game::EnergyKey;
using ZazeZode::Game::EnergyKeys;

// The tests change the game through the real economy managers and read the result from widgets
// built out of their prefabs. StartGame comes first, because its container supplies the managers;
// Panel() or the derived fixture's Alert() then builds the widget under test. The
// ScreenDisposables object is shared between the game's container and the test, so a test can play
// the part of a screen that starts to hide or prepares for its next show.
class EnergyPanelTest : public UiWorld {
protected:
    void SetUp() override {
        UiWorld::SetUp();
        // Registered while the container is still being built, so the object held by the test is
        // the one the game resolves. With a separate instance, calling OnScreenStartHide from a
        // test would end nothing in the panel.
        StartGame({}, [this](Platform::ContainerBuilder& builder) {
            builder.RegisterInstance(disposables);
        });
        energy = Get<Economy::EnergyManager>();
    }
    EnergyPanel& Panel() {
        EnergyPanel& panel = Make<EnergyPanel>("prefabs/main/EnergyPanel");
        panel.Init();
        Frame();
        Frame();
        return panel;
    }
    static std::string Amount(EnergyController& counter) {
        return counter.amountText.Get()->Text();
    }
    static float Bar(EnergyController& counter) {
        return counter.energySlider.Get()->slider.Get()->Value();
    }
    // Takes both nodes into account: the locked one active and the opened one inactive. A false
    // answer also covers both being active or both inactive, so it says "not locked" and no more.
    static bool Locked(EnergyController& counter) {
        return counter.lockedState.Get()->ActiveSelf() && !counter.openedState.Get()->ActiveSelf();
    }
    // The caller gets a new buff object on each call and has to keep the pointer if the buff is to
    // be removed later, as the shrink test does with its growth of 20.
    std::shared_ptr<ZazeZode::Game::EnergyCapacityBuffData> Capacity(const EnergyKey& key,
                                                                     float value) {
        auto buff = std::make_shared<ZazeZode::Game::EnergyCapacityBuffData>();
        buff->Info = std::make_shared<ZazeZode::Game::CountBuffInfo>();
        buff->Info->Value = value;
        buff->EnergyKey = key;
        return buff;
    }

    // Created by the member initialiser, so it already exists when SetUp hands it to the container
    // builder.
    std::shared_ptr<ZazeZode::UI::ScreenDisposables> disposables =
        std::make_shared<ZazeZode::UI::ScreenDisposables>();
    std::shared_ptr<Economy::EnergyManager> energy;
};

TEST_F(EnergyPanelTest, OneCounterPerEnergyInDesignOrderWithSeparatorsBetween) {
    EnergyPanel& panel = Panel();
    // Stops the test here on a wrong count, since the lines below index the counters directly.
    ASSERT_EQ(panel.Energies().size(), 3u);
    EXPECT_EQ(panel.Energies()[0]->EnergyKey(), EnergyKeys::EnergyOne);
    EXPECT_EQ(panel.Energies()[1]->EnergyKey(), EnergyKeys::EnergyTwo);
    EXPECT_EQ(panel.Energies()[2]->EnergyKey(), EnergyKeys::EnergyThree);
    Platform::Node& content = panel.content.Get()->GetNode();
    // Three counters and the two separators between them make five children.
    ASSERT_EQ(content.ChildCount(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        // Counters sit at children 0, 2 and 4; 1 and 3 must carry no EnergyController.
        const bool counter = content.Child(i).GetComponent<EnergyController>() != nullptr;
        EXPECT_EQ(counter, i % 2 == 0) << "child " << i;
    }
    // The first energy is open from the start with its full pool of 100.
    EXPECT_FALSE(Locked(*panel.Energies()[0]));
    EXPECT_EQ(Amount(*panel.Energies()[0]), "100");
    EXPECT_FLOAT_EQ(Bar(*panel.Energies()[0]), 1.0f);
    EXPECT_TRUE(Locked(*panel.Energies()[1]));
    // A locked counter is still filled in: 30 of a pool of 60 gives the half bar below, even
    // though the energy cannot be used yet.
    EXPECT_EQ(Amount(*panel.Energies()[1]), "30");
    EXPECT_FLOAT_EQ(Bar(*panel.Energies()[1]), 0.5f);
}

TEST_F(EnergyPanelTest, EachCounterFollowsItsOwnEnergyThroughTakeAddAndRestore) {
    EnergyPanel& panel = Panel();
    EnergyController& green = *panel.Energies()[0];
    EnergyController& blue = *panel.Energies()[1];

    // Taking 25 from the full 100 leaves 75, a bar of 75/100 = 0.75. No frame passes before the
    // reads, so the counter has to react to the change itself.
    ASSERT_TRUE(energy->TryTakeEnergy(EnergyKeys::EnergyOne, 25));
    EXPECT_EQ(Amount(green), "75");
    EXPECT_FLOAT_EQ(Bar(green), 0.75f);
    EXPECT_EQ(Amount(blue), "30") << "another energy's change leaves it";

    // 30 + 1470 = 1500, shown shortened as 1.5k. The amount may go past the pool of 60, so the
    // ratio has to be capped for the bar.
    energy->AddEnergy(EnergyKeys::EnergyTwo, 1470);
    EXPECT_EQ(Amount(blue), "1.5k");
    EXPECT_FLOAT_EQ(Bar(blue), 1.0f) << "past the pool the bar stays full";
    EXPECT_EQ(Amount(green), "75");

    // The bunker's own production refills the green energy as time passes.
    auto restoration = Get<Economy::EnergyRestorationManager>();
    // Steps a second at a time and stops at the first change, so the counter is compared with a
    // fresh amount. The bound of 3600 steps ends the loop when nothing is ever restored, and the
    // assertion below then reports it.
    for (int second = 0; second < 3600 && energy->GetEnergyAmount(EnergyKeys::EnergyOne) == 75;
         ++second) {
        clock->Frame(1.0f);
    }
    const int restored = energy->GetEnergyAmount(EnergyKeys::EnergyOne);
    ASSERT_GT(restored, 75) << "no restoration within an hour";
    EXPECT_EQ(Amount(green), std::to_string(restored));
    // No capacity buff is active in this test, so the pool is still 100.
    EXPECT_FLOAT_EQ(Bar(green), restored / 100.0f);
}

TEST_F(EnergyPanelTest, ALockedEnergyOpensWithItsOwnFeatureOnly) {
    EnergyPanel& panel = Panel();
    auto availability = Get<Economy::AvailabilityManager>();
    // The feature keys come from the energies' own data rows, so the test follows the design data
    // if a condition changes.
    const auto* blueRow = energy->GetEnergyData(EnergyKeys::EnergyTwo);
    const auto* redRow = energy->GetEnergyData(EnergyKeys::EnergyThree);
    // The third energy is opened before the second. A counter that reacted to just any feature
    // opening would unlock the second one here too.
    availability->OpenFeature(redRow->ConditionKey);
    EXPECT_TRUE(Locked(*panel.Energies()[1]));
    EXPECT_FALSE(Locked(*panel.Energies()[2]));
    availability->OpenFeature(blueRow->ConditionKey);
    EXPECT_FALSE(Locked(*panel.Energies()[1]));
}

TEST_F(EnergyPanelTest, TheInfoButtonOpensProductionWhileTheScreenIsShown) {
    EnergyPanel& panel = Panel();
    // Init alone is not enough for the button: the click subscription belongs to a show and ends
    // with it.
    panel.Show();
    panel.infoButton.Get()->SimulateClick();
    ASSERT_EQ(screens->shown.size(), 1u);
    EXPECT_EQ(screens->shown[0].key, ZazeZode::Game::ScreenKeys::AlertOrder::EnergyProduction);
    EXPECT_FALSE(screens->shown[0].fast);

    disposables->OnScreenStartHide();
    panel.infoButton.Get()->SimulateClick();
    EXPECT_EQ(screens->shown.size(), 1u) << "ended as the screen started to hide";
    disposables->ClearAll();  // what the screen's preparation for a show does
    panel.Show();
    panel.infoButton.Get()->SimulateClick();
    // One more click gives exactly one more screen. Had the first show's subscription survived
    // beside the new one, the count would be 3.
    EXPECT_EQ(screens->shown.size(), 2u) << "each show subscribes once";
}

// A plain division would give infinity for 5/0, NaN for 0/0 and a negative ratio for 5/-3. Each of
// them has to come out as 0, a value a slider can take.
TEST(BarRatioTest, AnEmptyOrNegativeMaximumShowsAnEmptyBar) {
    EXPECT_FLOAT_EQ(Main::BarRatio(30, 60), 0.5f);
    EXPECT_FLOAT_EQ(Main::BarRatio(5, 0), 0.0f);
    EXPECT_FLOAT_EQ(Main::BarRatio(0, 0), 0.0f);
    EXPECT_FLOAT_EQ(Main::BarRatio(5, -3), 0.0f);
}

TEST_F(EnergyPanelTest, AnEnergyWithoutAPoolShowsAnEmptyBar) {
    EnergyPanel& panel = Panel();
    Main::EnergySlider& bar = *panel.Energies()[0]->energySlider.Get();
    // The bar was full for the first energy, so reading 0 proves that this second Init wrote a new
    // value and did not leave the old one.
    bar.Init(EnergyKey("no-such-energy"));
    EXPECT_FLOAT_EQ(bar.slider.Get()->Value(), 0.0f);
}

// Adds the alert and the pool changes that trigger it. The two calls may come in either order: a
// change made while the alert listens shows at once, and one made earlier stays pending in the
// EnergyManager until the alert's Init takes it.
class MaxPoolAlertTest : public EnergyPanelTest {
protected:
    ChangeEnergyMaxPoolAlert& Alert() {
        ChangeEnergyMaxPoolAlert& alert =
            Make<ChangeEnergyMaxPoolAlert>("prefabs/main/ChangeEnergyMaxPoolAlert");
        Platform::Task<> init = alert.Init();
        Finish(init);
        return alert;
    }
    // Past the pools' wait, so the change is announced.
    void ChangePool(const Economy::BuffList& add, const Economy::BuffList& remove = {}) {
        // Either list may be empty, so one helper serves growth and shrink. Both calls happen
        // before the wait, so they fall into the same waiting period.
        auto buffs = Get<Economy::BuffsManager>();
        if (!add.empty()) buffs->AddBuffs(add);
        if (!remove.empty()) buffs->RemoveBuffs(remove);
        Seconds(0.25);
    }
    static bool Shown(const Platform::NodeRef& node) { return node.Get()->ActiveSelf(); }
};

TEST_F(MaxPoolAlertTest, AGrowthCountsUpInTheUpColourAndTheAlertEndsAfterThreeSeconds) {
    ChangeEnergyMaxPoolAlert& alert = Alert();
    // With no change pending, Init leaves the alert scaled to nothing.
    EXPECT_EQ(alert.GetTransform().LocalScale().x, 0.0f);
    // The pool goes from 100 to 120. The alert shows the difference, 20, beside a total that
    // counts up to the new pool.
    ChangePool({Capacity(EnergyKeys::EnergyOne, 20)});
    ASSERT_TRUE(alert.IsShow());
    EXPECT_FALSE(energy->EnergyMaxPoolChangeInfo()) << "the alert took the pending change";
    EXPECT_TRUE(Shown(alert.body));
    EXPECT_TRUE(Shown(alert.upIcon));
    EXPECT_FALSE(Shown(alert.downIcon));
    EXPECT_EQ(alert.changeBg.Get()->GetColor(), alert.upTextColor);
    EXPECT_EQ(alert.changePower.Get()->Text(), "20");
    Seconds(1.0);  // grown, and halfway through the count
    // The bounds are strict on purpose: 100 would mean the count has not started and 120 that it
    // has already finished.
    const int pool = std::stoi(alert.newPower.Get()->Text());
    EXPECT_GT(pool, 100);
    EXPECT_LT(pool, 120);
    Seconds(0.6);
    EXPECT_EQ(alert.newPower.Get()->Text(), "120");
    EXPECT_FALSE(Shown(alert.changeBg.Get()->GetNode()));
    // Together with the quarter second inside ChangePool, the waits come to 3.35 s, just past the
    // alert's three seconds.
    Seconds(1.5);
    EXPECT_FALSE(alert.IsShow());
    EXPECT_FALSE(Shown(alert.body));
    EXPECT_EQ(alert.GetTransform().LocalScale().x, 0.0f);
}

TEST_F(MaxPoolAlertTest, AShrinkShowsTheDownLookAndAChangeDuringAnAlertIsDropped) {
    auto growth = Capacity(EnergyKeys::EnergyOne, 20);
    // Made before the alert exists, so nothing takes the change until Init runs on the next line.
    ChangePool({growth});
    ChangeEnergyMaxPoolAlert& alert = Alert();  // the change made before the show
    ASSERT_TRUE(alert.IsShow());
    ChangePool({Capacity(EnergyKeys::EnergyTwo, 5)});
    Seconds(3.5);
    EXPECT_FALSE(alert.IsShow()) << "the dropped change is not shown later";

    // Removing the same buff object brings the pool from 120 back to 100. The text is again 20
    // without a sign; the direction shows in the icon and the colour alone.
    ChangePool({}, {growth});
    ASSERT_TRUE(alert.IsShow());
    EXPECT_TRUE(Shown(alert.downIcon));
    EXPECT_FALSE(Shown(alert.upIcon));
    EXPECT_EQ(alert.changeBg.Get()->GetColor(), alert.downTextColor);
    EXPECT_EQ(alert.changePower.Get()->Text(), "20");
    // Lets this alert run out first, since a change made while it shows would be dropped and the
    // next step needs one that is kept.
    Seconds(3.5);

    // Hidden, the screen's subscription is gone: the change waits for the next show.
    disposables->OnScreenStartHide();
    ChangePool({Capacity(EnergyKeys::EnergyOne, 7)});
    EXPECT_FALSE(alert.IsShow());
    ASSERT_TRUE(energy->EnergyMaxPoolChangeInfo());
    // Init is run a second time on the same alert, as for a new show, and it picks up the pending
    // change of 7.
    Platform::Task<> shown = alert.Init();
    Finish(shown);
    EXPECT_TRUE(alert.IsShow());
    EXPECT_EQ(alert.changePower.Get()->Text(), "7");
}

}  // namespace
}  // namespace Tarnwell::Game::UI::Tests

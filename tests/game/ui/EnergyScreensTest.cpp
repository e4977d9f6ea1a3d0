// The energy production screen on the shipped design data: an energy's amount against its
// maximum, its bar (empty for a maximum of nothing), its production a minute and its producers;
// a closed energy names the item that opens it; the screen's show is never fast. The dog
// information screen closes on its button.
#include <gtest/gtest.h>

#include <string>

#include "game/board/model/items/ItemsFactory.h"
#include "game/data/buffs/CountBuffInfo.h"
#include "game/data/buffs/EnergyCapacityBuffData.h"
#include "game/data/keys/EnergyKeys.h"
#include "game/data/keys/MergeItemKeys.h"
#include "game/economy/buffs/BuffsManager.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/economy/restoration/BunkerEnergyRestoration.h"
#include "game/economy/restoration/EnergyRestorationState.h"
#include "game/ui/energy/DogInfoScreen.h"
#include "game/ui/energy/EnergyProductionContainer.h"
#include "game/ui/energy/EnergyProductionInfoScreen.h"
#include "tests/game/ui/ScreenWorld.h"

namespace Tarnwell::Game::UI::Tests {
namespace {

using Energy::EnergyProductionContainer;
using Energy::EnergyProductionInfoScreen;
using ZazeZode::Game::EnergyKey;
using ZazeZode::Game::EnergyKeys;
using ZazeZode::Game::MergeItemKeys;

// Every test here first brings the game into a state through its managers and item factory, then
// shows a screen and reads its widgets. The production screen is built in SetUp but not shown, so
// a test can still adjust a section before Open. Sections are looked up by energy key, so the
// tests do not depend on their order in the prefab.
class EnergyScreensTest : public ScreenWorld {
protected:
    void SetUp() override {
        ScreenWorld::SetUp();
        StartGame();
        screen = &MakeScreen<EnergyProductionInfoScreen>("prefabs/energy/EnergyProductionScreen");
    }
    EnergyProductionContainer& Section(const EnergyKey& key) {
        for (auto* section :
             screen->GetNode().GetComponentsInChildren<EnergyProductionContainer>(true)) {
            if (section->energyKey == key) return *section;
        }
        // Throws because the result is a reference and has no empty value to return; the message
        // names the key that was not found.
        throw std::runtime_error("no section of " + key.ToString());
    }
    void Open() {
        Show(*screen, nullptr, true);
        Frame();
    }
    // The energy's maximum made exactly `maximum` by a capacity buff, and its amount set.
    void SetEnergy(const EnergyKey& key, int amount, int maximum) {
        auto energies = Get<Economy::EnergyManager>();
        // The buff holds a difference, not a total: from a pool of 100, a maximum of 2000 needs
        // +1900 and a maximum of 0 needs -100.
        auto buff = std::make_shared<ZazeZode::Game::EnergyCapacityBuffData>(
            std::make_shared<ZazeZode::Game::CountBuffInfo>(maximum -
                                                            energies->CalculateMaxPool(key)));
        buff->EnergyKey = key;
        Get<Economy::BuffsManager>()->AddBuffs({buff});
        // A failed ASSERT leaves just this helper, not the calling test, so the amount below stays
        // unset while the test runs on and is reported as failed.
        ASSERT_EQ(energies->CalculateMaxPool(key), maximum);
        // The amount is also moved by a signed difference: from 100, a target of 1500 adds 1400
        // and a target of 0 adds -100.
        energies->AddEnergy(key, amount - energies->GetEnergyAmount(key), std::nullopt, true,
                            false);
    }
    void PlaceDogs(int count, const ZazeZode::Game::MergeItemKey& kind) {
        // Dogs are added to those already on the board. A count of 0 places none, which the first
        // production case relies on.
        for (int i = 0; i < count; ++i) {
            ASSERT_TRUE(Get<Board::ItemsFactory>()->CreateItem(kind.ToString(), std::nullopt,
                                                               std::nullopt, nullptr));
        }
    }

    EnergyProductionInfoScreen* screen = nullptr;
};

TEST_F(EnergyScreensTest, AnOpenEnergyShowsItsAmountBarAndProduction) {
    ASSERT_TRUE(Get<Economy::EnergyManager>()->IsOpenedEnergy(EnergyKeys::EnergyOne));
    SetEnergy(EnergyKeys::EnergyOne, 1500, 2000);
    Open();
    EnergyProductionContainer& green = Section(EnergyKeys::EnergyOne);
    EXPECT_EQ(green.amountText->Text(), "1.5k/2k");
    // 1500 / 2000 = 0.75, taken from the exact amounts and not from the shortened text.
    EXPECT_FLOAT_EQ(green.slider->Value(), 0.75F);
    EXPECT_EQ(green.titleText->Text(), "Green energy");
    // Just the form is checked here, a leading plus and the last letter of "/min"; the exact rates
    // are compared in the next test.
    EXPECT_EQ(green.productionText->Text().back(), 'n') << green.productionText->Text();
    EXPECT_EQ(green.productionText->Text().rfind("+", 0), 0u);
    EXPECT_FALSE(green.lockedState->GetNode().ActiveSelf());
}

TEST_F(EnergyScreensTest, ProductionShowsTheRateOfProducersSlowerThanAMinute) {
    // The bunker makes one every 120 s, each first-grade dog one every 290 s: a minute holds
    // no whole cycle of either, yet the energy refills.
    const struct {
        int dogs;
        const char* text;
    } cases[] = {{0, "+0.5/min"}, {3, "+1.12/min"}};
    // The bunker gives 60/120 = 0.5 a minute. Three dogs add 3 * 60/290 = 0.62, which makes 1.12.
    // The board is not cleared between the cases, so a further case would have to count the dogs
    // already placed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dogs);
        PlaceDogs(c.dogs, MergeItemKeys::Item::Dog_1);
        Open();
        EXPECT_EQ(Section(EnergyKeys::EnergyOne).productionText->Text(), c.text);
    }
}

TEST_F(EnergyScreensTest, AMaximumOfNothingLeavesTheBarEmpty) {
    // An amount and a maximum of 0 would make the ratio 0/0, which is NaN; the bar has to read
    // exactly 0 while the text still shows both numbers.
    SetEnergy(EnergyKeys::EnergyOne, 0, 0);
    Open();
    EXPECT_EQ(Section(EnergyKeys::EnergyOne).slider->Value(), 0.0F);
    EXPECT_EQ(Section(EnergyKeys::EnergyOne).amountText->Text(), "0/0");
}

TEST_F(EnergyScreensTest, AClosedEnergyNamesTheItemThatOpensIt) {
    ASSERT_FALSE(Get<Economy::EnergyManager>()->IsOpenedEnergy(EnergyKeys::EnergyThree));
    Open();
    EnergyProductionContainer& red = Section(EnergyKeys::EnergyThree);
    EXPECT_TRUE(red.lockedState->GetNode().ActiveSelf());
    // The character between the name and its grade is a no-break space, which keeps the two on one
    // line; an ordinary space would fail the comparison.
    EXPECT_EQ(red.lockedState->lockedText->Text(), "Find Workshop\u00A01 to open this energy");
    EXPECT_TRUE(red.Heads().empty());
}

TEST_F(EnergyScreensTest, ProducersShowTheBunkerMarkAndAtMostTheHeadLimit) {
    // Only the bunker makes the blue energy; five dogs of one kind make the green.
    Get<Economy::EnergyRestorationState>()->AddEnergyRestoration(
        std::make_shared<Economy::BunkerEnergyRestoration>(EnergyKeys::EnergyTwo, 0.0F));
    // Five dogs against a limit of three heads, so the cut is visible in the count.
    PlaceDogs(5, MergeItemKeys::Item::Dog_1);
    // Set before Open, because the heads are built when the screen is shown.
    Section(EnergyKeys::EnergyOne).maxHeadItems = 3;
    // The blue energy opens with the police post.
    Get<Economy::EnergyManager>()->TryOpenEnergy(MergeItemKeys::Station::SecondStation_1);
    ASSERT_TRUE(Get<Economy::EnergyManager>()->IsOpenedEnergy(EnergyKeys::EnergyTwo));
    Open();
    for (int i = 0; i < 10; ++i) Frame();

    EnergyProductionContainer& green = Section(EnergyKeys::EnergyOne);
    ASSERT_EQ(green.Heads().size(), 3u);
    for (auto* head : green.Heads()) {
        EXPECT_EQ(head->DataId(), MergeItemKeys::Item::Dog_1.ToString());
        EXPECT_NE(head->icon->GetSprite(), nullptr);
    }
    // Three heads are shown but one icon is cached, so icons are counted by kind and not by head.
    EXPECT_EQ(green.CachedIcons(), 1u) << "one picture for the kind";
    EnergyProductionContainer& blue = Section(EnergyKeys::EnergyTwo);
    EXPECT_TRUE(blue.bunkerItem->ActiveSelf());
    // The bunker appears through its own mark and adds no head, so the list stays empty although
    // the energy has a producer.
    EXPECT_TRUE(blue.Heads().empty());
}

TEST_F(EnergyScreensTest, TheScreenShowsWithItsAnimationEvenWhenAskedToBeFast) {
    // The steps of a show are done by hand here, parameters first, so that the task can be looked
    // at after a single frame. Running it to its end at once would hide whether the fade took
    // place.
    screen->InjectParams(nullptr);
    Platform::Task<> shown = screen->Show(true);
    Frame();
    EXPECT_LT(screen->CanvasGroup().Alpha(), 1.0F) << "still fading in";
    Finish(shown);
    EXPECT_EQ(screen->CanvasGroup().Alpha(), 1.0F);
    Click(screen->closeButton.Get());
    EXPECT_EQ(Closes(*screen), 1u);
}

TEST_F(EnergyScreensTest, TheDogInfoClosesOnItsButton) {
    auto& dog = MakeScreen<Energy::DogInfoScreen>("prefabs/energy/DogInfoScreen");
    Show(dog);
    Click(dog.okButton.Get());
    ASSERT_EQ(Closes(dog), 1u);
    EXPECT_FALSE(screens->closed.back().second) << "with its animation";
}

}  // namespace
}  // namespace Tarnwell::Game::UI::Tests

// The offline-income screen on the shipped energies: the time away in words, one row per
// energy with what came back, a locked energy naming the item that opens it, the bunker's mark
// on the energies it produces; and its opening at every launch but the first.
#include <gtest/gtest.h>

#include "game/board/scene/drops/DropItemsCreator.h"
#include "game/data/keys/EnergyKeys.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/economy/drops/IDropItemsManager.h"
#include "game/economy/drops/UIDropItemMoveScaleFadeData.h"
#include "game/economy/restoration/OfflineScreenParams.h"
#include "game/ui/offline/OfflineScreen.h"
#include "tests/game/ui/ScreensWorld.h"

namespace Tarnwell::Game::UI::Tests {
namespace {

using ZazeZode::Game::EnergyKeys;
using ZazeZode::Game::ScreenKeys;

TEST(OfflineScreenTimeTest, HoursMinutesAndSecondsLoseOneLeadingZeroEach) {
    const struct {
        std::int64_t seconds;
        std::array<std::string, 3> parts;
    } cases[] = {
        {3725, {"1", "2", "5"}},     {36000, {"10", "0", "0"}}, {0, {"0", "0", "0"}},
        {360000, {"100", "0", "0"}}, {-5, {"0", "0", "0"}},     {86399, {"23", "59", "59"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OfflineScreen::TimeParts(c.seconds), c.parts) << c.seconds;
    }
}

// The bursts handed to the flying-items module, kept instead of flown.
class RecordingDrops final : public ZazeZode::Modules::DropItems::IDropItemsManager {
public:
    void DropItems(std::shared_ptr<ZazeZode::Modules::DropItems::IDropItemData> data,
                   Platform::Node* /*rootItems*/,
                   std::vector<ZazeZode::Modules::DropItems::BaseDropItem*>& result) override {
        result.clear();
        bursts.push_back(
            std::dynamic_pointer_cast<ZazeZode::Modules::DropItems::UIDropItemMoveScaleFadeData>(
                std::move(data)));
    }
    void ClearAll() override {}

    std::vector<std::shared_ptr<ZazeZode::Modules::DropItems::UIDropItemMoveScaleFadeData>> bursts;
};

class OfflineScreenTest : public ScreensWorld {
protected:
    void StartWithDrops() {
        StartGame({}, [this](Platform::ContainerBuilder& builder) {
            builder.RegisterInstance(drops).As<ZazeZode::Modules::DropItems::IDropItemsManager>();
            builder.Register<Board::DropItemsCreator>();
        });
    }
    OfflineScreen& Open(Economy::EnergyState::Amounts gains, std::int64_t away) {
        OfflineScreen& screen = Make<OfflineScreen>("prefabs/screens/OfflineScreen");
        screen.InjectParams(
            std::make_shared<const Economy::OfflineScreenParams>(std::move(gains), away));
        Platform::Task<> show = screen.Show(true);
        Finish(show);
        return screen;
    }

    std::shared_ptr<RecordingDrops> drops = std::make_shared<RecordingDrops>();
};

TEST_F(OfflineScreenTest, ShowsTheTimeAwayAndEachEnergysGainOrWhatOpensIt) {
    StartGame();
    OfflineScreen& screen = Open({{EnergyKeys::EnergyOne, 7}}, 3725);
    EXPECT_EQ(Text(screen.offlineText), "You were away for 1 h 2 min 5 s");
    ASSERT_EQ(screen.energyItems.size(), 3u);
    EnergyItem& green = *screen.energyItems[0].Get();
    EXPECT_EQ(green.EnergyKey(), EnergyKeys::EnergyOne);
    EXPECT_FALSE(Shown(green.lockedState));
    EXPECT_EQ(Text(green.addValueText), "+7");
    EXPECT_EQ(Text(green.amountText), "100");
    EXPECT_FLOAT_EQ(green.slider.Get()->Value(), 1.0F);
    EXPECT_TRUE(Shown(green.bunkerItem)) << "the bunker produces the first energy";
    EXPECT_TRUE(Shown(green.icon));

    // The other two open with board items; their rows name them and nothing else.
    for (std::size_t i = 1; i < 3; ++i) {
        EnergyItem& row = *screen.energyItems[i].Get();
        EXPECT_TRUE(Shown(row.lockedState)) << i;
        EXPECT_EQ(Text(row.addValueText), "") << i;
        EXPECT_EQ(Text(row.amountText), "") << i;
        EXPECT_FALSE(Shown(row.icon)) << i;
    }
    EXPECT_EQ(Text(screen.energyItems[1].Get()->lockedState.Get()->unlockText),
              "Opens with: Police post\u00A01");
    EXPECT_EQ(Text(screen.energyItems[2].Get()->lockedState.Get()->unlockText),
              "Opens with: Workshop\u00A01");
}

TEST_F(OfflineScreenTest, AnOpenEnergyMissingFromTheGainsShowsPlusZero) {
    StartGame();
    OfflineScreen& screen = Open({}, 0);
    EXPECT_EQ(Text(screen.offlineText), "You were away for 0 h 0 min 0 s");
    EXPECT_EQ(Text(screen.energyItems[0].Get()->addValueText), "+0");
}

// OK flies three icons of each opened energy, from its row, and none of a locked one.
TEST_F(OfflineScreenTest, OkFliesEachOpenedEnergyFromItsRowThenCloses) {
    StartWithDrops();
    OfflineScreen& screen = Open({{EnergyKeys::EnergyOne, 7}}, 60);
    screen.okButton.Get()->SimulateClick();
    ASSERT_TRUE(RunUntil([&] { return !drops->bursts.empty(); }));
    ASSERT_EQ(drops->bursts.size(), 1u);
    ASSERT_NE(drops->bursts[0], nullptr);
    EXPECT_EQ(drops->bursts[0]->SpawnCount(), 3);
    const Platform::Vector3 from = screen.energyItems[0].Get()->GetTransform().Position();
    EXPECT_EQ(drops->bursts[0]->SpawnPosition, from);
    ASSERT_EQ(screens->closed.size(), 1u);
    EXPECT_TRUE(screens->closed[0].second) << "closed fast";
}

TEST_F(OfflineScreenTest, OpensAtEveryLaunchButTheFirstWithTheStartUpGains) {
    StartGame();
    ASSERT_TRUE(clock->IsFirstLaunch());
    OfflineScreen::ShowAtStart(*container_);
    EXPECT_TRUE(screens->shown.empty()) << "the very first launch has nothing to report";

    // A later launch, an hour away: the catch-up ran at start-up, whatever it produced.
    StartGame({{"unused", "{}"}});
    ASSERT_FALSE(clock->IsFirstLaunch());
    OfflineScreen::ShowAtStart(*container_);
    const auto shown =
        screens->ParamsOf<Economy::OfflineScreenParams>(ScreenKeys::OfflineIncome::OfflineAlert);
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_NE(shown[0], nullptr);
    EXPECT_TRUE(screens->shown[0].fast);
    EXPECT_EQ(shown[0]->OfflineTime, clock->offlineTime);
}

}  // namespace
}  // namespace Tarnwell::Game::UI::Tests

// A bunker-equipment piece's information alert and the summed buffs of the slotted pieces, on
// the shipped prefabs and design data.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/data/buffs/CountBuffInfo.h"
#include "game/data/buffs/DamageBuffData.h"
#include "game/data/buffs/EnergyCapacityBuffData.h"
#include "game/data/buffs/PercentageBuffInfo.h"
#include "game/data/buffs/SpawnBuffData.h"
#include "game/data/buffs/TimeBuffData.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/economy/buffs/BuffLocalizeUtils.h"
#include "game/ui/peace/BuffInfoItemKeyCreator.h"
#include "game/ui/peace/PeaceEquipmentInfoScreen.h"
#include "game/ui/peace/StatsPeaceEquipmentInfoScreen.h"
#include "game/ui/peace/UpgradePeaceEquipmentScreenParams.h"
#include "platform/engine/Node.h"
#include "tests/game/ui/peace/PeaceWorld.h"

namespace Tarnwell::Game::UI::Tests {
namespace {

using namespace Peace;
using ZazeZode::Game::ScreenKeys;

// Runs the alert and the sum screen against a live equipment manager: a test makes pieces with
// Own, opens a screen, reads its labels or clicks its buttons, and compares the outcome with the
// manager or with fixed texts. Both fixtures make their screen on the first Open and hide and show
// that same instance afterwards, so a reference taken earlier in a test sees the new content. Own
// has to come before Open, because the alert is told which piece to show by the id that Own
// returns. The key creator is tested without a fixture, as it needs nothing but buff objects built
// by hand.
class PeaceInfoScreenTest : public PeaceWorld {
protected:
    PeaceEquipmentInfoScreen& Open(Type type, const std::string& id) {
        if (info == nullptr) {
            info = &MakeScreen<PeaceEquipmentInfoScreen>("prefabs/peace/PeaceEquipmentInfoScreen");
        } else {
            // A repeat call goes through a full hide and show, so leftovers from the previous
            // piece would be noticed.
            Hide(*info);
        }
        Show(*info, std::make_shared<const PeaceEquipmentInfoScreenParams>(type, id));
        return *info;
    }
    PeaceEquipmentInfoScreen* info = nullptr;
};

TEST_F(PeaceInfoScreenTest, ShowsThePieceAndItsBuffs) {
    // Level 3 lies below this rarity's cap of 15, so a next value and the arrow must be there.
    const std::string id = Own(Type::Generator, Rarity::Rare, 3);
    PeaceEquipmentInfoScreen& screen = Open(Type::Generator, id);
    EXPECT_EQ(Label(screen.titleText), "Solar array");
    EXPECT_EQ(Label(screen.levelText), "Level 3/15");
    EXPECT_EQ(Label(screen.rarityText), "Rare");
    EXPECT_EQ(
        screen.rarityText.Get()->GetColor(),
        Get<ZazeZode::Game::PeaceEquipmentsConfig>()->GetRarityView(Rarity::Rare)->BackgroundColor);
    EXPECT_EQ(Label(screen.buttonText), "Install");
    MainBuffItem& main = *screen.mainBuffItem.Get();
    // The expected values are asked of the manager for levels 3 and 4, so retuned design numbers
    // do not break the test.
    EXPECT_EQ(Label(main.currentValueText),
              manager->GetMainBuff(Type::Generator, id, 3)->GetValue());
    EXPECT_EQ(Label(main.nextValueText), manager->GetMainBuff(Type::Generator, id, 4)->GetValue());
    EXPECT_TRUE(Active(main.arrow.Get()));

    const auto* kind =
        Get<ZazeZode::Game::PeaceEquipmentsConfig>()->GetInfo(Kind(Type::Generator, Rarity::Rare));
    const auto buffs = manager->GetAdditionalBuffs(*kind);
    // Has to be fatal: front() is called on both lists below, which is undefined on an empty one.
    ASSERT_FALSE(buffs.empty());
    ASSERT_EQ(screen.BuffRows().size(), buffs.size());
    EXPECT_EQ(Label(screen.BuffRows().front()->valueText), buffs.front()->GetValue());
    EXPECT_EQ(Label(screen.BuffRows().front()->descriptionText),
              Economy::BuffLocalizeUtils::Localize(*buffs.front()));

    // Shown again for a piece without extra buffs: the old rows go.
    Open(Type::Generator, Own(Type::Generator, Rarity::Common));
    EXPECT_TRUE(screen.BuffRows().empty());
}

TEST_F(PeaceInfoScreenTest, AtTheMaximumLevelThereIsNoNextValue) {
    const std::string id = Own(Type::Car, Rarity::Common, 10);
    PeaceEquipmentInfoScreen& screen = Open(Type::Car, id);
    MainBuffItem& main = *screen.mainBuffItem.Get();
    EXPECT_EQ(Label(screen.levelText), "Level 10/10");
    EXPECT_EQ(Label(main.currentValueText), manager->GetMainBuff(Type::Car, id, 10)->GetValue());
    EXPECT_EQ(Label(main.nextValueText), "");
    EXPECT_FALSE(Active(main.arrow.Get()));
}

TEST_F(PeaceInfoScreenTest, TheSetButtonPlacesOrTakesOutAndCloses) {
    const std::string worn = Own(Type::Drone, Rarity::Common);
    const std::string other = Own(Type::Drone, Rarity::Epic);
    manager->SetEquipment(Type::Drone, worn);

    PeaceEquipmentInfoScreen& screen = Open(Type::Drone, other);
    Click(screen.setButton.Get());
    ASSERT_EQ(manager->UsedEquipments().count(Type::Drone), 1u);
    // The slotted piece is read back from the manager and its own Id is used for the second Open,
    // so nothing here relies on slotting keeping the id that Own gave.
    const auto placed = manager->UsedEquipments().at(Type::Drone);
    EXPECT_EQ(placed->DataId, Kind(Type::Drone, Rarity::Epic));
    // A slotted piece does not count as a stack: of two drones one is worn, which leaves 1, and
    // after the removal below both are back, which makes 2.
    EXPECT_EQ(OwnedStacks(Type::Drone), 1) << "the piece taken out is owned again";
    EXPECT_EQ(Closes(screen), 1u);

    Open(Type::Drone, placed->Id);
    EXPECT_EQ(Label(screen.buttonText), "Remove");
    Click(screen.setButton.Get());
    EXPECT_EQ(manager->UsedEquipments().count(Type::Drone), 0u);
    EXPECT_EQ(OwnedStacks(Type::Drone), 2);
    // The count runs on over the reused screen, so the second close brings it to 2.
    EXPECT_EQ(Closes(screen), 2u);
}

TEST_F(PeaceInfoScreenTest, TheUpgradeButtonLeadsToTheUpgradeAlert) {
    const std::string id = Own(Type::Turret, Rarity::Common, 10);
    PeaceEquipmentInfoScreen& screen = Open(Type::Turret, id);
    Click(screen.upgradeButton.Get());
    ASSERT_EQ(screens->closed.size(), 1u);
    EXPECT_TRUE(screens->closed.front().second) << "closed fast";
    const auto shown = screens->ParamsOf<UpgradePeaceEquipmentScreenParams>(
        ScreenKeys::AlertOrder::UpgradePeaceEquipment);
    ASSERT_EQ(shown.size(), 1u);
    // Compares the params by value through the dereference; the pointers themselves would differ.
    EXPECT_EQ(*shown.front(), UpgradePeaceEquipmentScreenParams(Type::Turret, id));
}

// A key is the buff's type name, followed by an underscore and the target when there is one. A
// buff whose target is unset gets the bare type name, without a trailing underscore.
TEST(BuffInfoItemKeyCreatorTest, KeepsApartWhatAimsAtDifferentTargets) {
    using namespace ZazeZode::Game;
    auto energy = std::make_shared<EnergyCapacityBuffData>();
    energy->EnergyKey = EnergyKey("e1");
    auto chained = std::make_shared<TimeBuffData>();
    chained->ChainKey = ItemsChainKey("c1");
    auto spawn = std::make_shared<SpawnBuffData>();
    // With two enemies the first alone goes into the key, so x and y give "SpawnBuffData_x".
    spawn->EnemyKeys = {EnemyKey("x"), EnemyKey("y")};
    const std::vector<std::pair<std::shared_ptr<BaseBuffData>, std::string>> cases = {
        {energy, "EnergyCapacityBuffData_e1"},
        {chained, "TimeBuffData_c1"},
        {std::make_shared<TimeBuffData>(), "TimeBuffData"},
        {spawn, "SpawnBuffData_x"},
        {std::make_shared<SpawnBuffData>(), "SpawnBuffData"},
        {std::make_shared<DamageBuffData>(), "DamageBuffData"},
    };
    for (const auto& [buff, key] : cases) EXPECT_EQ(BuffInfoItemKeyCreator::CreateKey(*buff), key);
}

class StatsScreenTest : public PeaceWorld {
protected:
    // Takes no params: what the screen shows follows from the pieces slotted in the manager at the
    // time.
    StatsPeaceEquipmentInfoScreen& Open() {
        if (stats == nullptr) {
            stats = &MakeScreen<StatsPeaceEquipmentInfoScreen>(
                "prefabs/peace/StatsPeaceEquipmentInfoScreen");
        } else {
            Hide(*stats);
        }
        Show(*stats);
        return *stats;
    }
    StatsPeaceEquipmentInfoScreen* stats = nullptr;
};

TEST_F(StatsScreenTest, SumsTheSlottedPiecesBuffsPerKey) {
    StatsPeaceEquipmentInfoScreen& screen = Open();
    EXPECT_TRUE(screen.Rows().empty());
    EXPECT_TRUE(Active(screen.emptyState.Get()));

    manager->SetEquipment(Type::Generator, Own(Type::Generator, Rarity::Rare));
    manager->SetEquipment(Type::Drone, Own(Type::Drone, Rarity::Legendary));
    manager->SetEquipment(Type::Car, Own(Type::Car, Rarity::Common));
    // Opened again after the slotting, so the rows are read from a fresh show; the reference from
    // the first Open still points to this screen.
    Open();
    // The rare generator's energy pool and the legendary drone's damage; the common car has none.
    ASSERT_EQ(screen.Rows().size(), 2u);
    EXPECT_FALSE(Active(screen.emptyState.Get()));
    for (const auto& [key, row] : screen.Rows()) {
        EXPECT_TRUE(Active(&row->GetNode())) << key;
        // The row's key begins with the buff type, which is enough to tell the damage row, 5, from
        // the energy row, 4.
        EXPECT_EQ(Label(row->valueText), key.starts_with("Damage") ? "5" : "4") << key;
    }
}

TEST_F(StatsScreenTest, ARowAddsPercentagesAndCounts) {
    StatsPeaceEquipmentInfoScreen& screen = Open();
    SumBuffInfoItem& row = *screen.buffItem.Get();
    using namespace ZazeZode::Game;
    // Percentages are held as fractions, so 0.1 stands for 10%.
    auto percent = [](float value) {
        return DamageBuffData(std::make_shared<PercentageBuffInfo>(value));
    };
    auto count = [](float value) { return DamageBuffData(std::make_shared<CountBuffInfo>(value)); };
    // One row serves both halves of the test, so its sum is set back to zero before each Init; the
    // 8 below is then 5 + 3 with nothing carried over from the percentages.
    row.buffValue = 0;
    row.Init(percent(0.1F));
    row.Add(percent(0.05F));
    EXPECT_EQ(Label(row.valueText), "15%");
    // The description belongs to the buff given to Init, not to the total, hence the text for 0.1
    // although the row shows 15%.
    EXPECT_EQ(Label(row.descriptionText), Economy::BuffLocalizeUtils::Localize(percent(0.1F)));
    row.buffValue = 0;
    row.Init(count(5));
    row.Add(count(3));
    EXPECT_EQ(Label(row.valueText), "8");
}

}  // namespace
}  // namespace Tarnwell::Game::UI::Tests

// The equipment screen: what it shows of the hero's items, totals and level, how it follows
// a new item and new experience, where its buttons lead; and its shared rows and badges.
#include <gtest/gtest.h>

#include <string>

#include "common/format/AmountUtils.h"
#include "game/battle/screens/equipments/ChangeBattlePowerAlert.h"
#include "game/battle/screens/equipments/EquipmentScreenParams.h"
#include "game/battle/screens/equipments/EquipmentsScreen.h"
#include "game/battle/screens/equipments/StatItem.h"
#include "game/battle/screens/equipments/neighbours/HeroScoreDropItemCreator.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/economy/drops/UIIconDropItemData.h"
#include "platform/async/Forget.h"
#include "platform/canvas/controls/Slider.h"
#include "tests/game/battle/screens/ScreensFixture.h"

namespace Tarnwell::Game::UI::Equipments::Tests {
namespace {

using Managers::Battle::BattleStatType;
using ZazeZode::Game::ScreenKeys;

// Opens the equipment screen in the fixture, presses its widgets by path, and checks their texts,
// their visibility and the requests for other screens collected in shows. Pieces are worn or
// discarded through the game's managers, and the open screen is expected to follow; a level
// written straight into the hero's state is picked up by Reshow. Animated values are read midway
// and at the end by running the clock with Seconds. The names listed here are the children of
// Slots that the first test walks through.
constexpr const char* kSlots[] = {"Head", "Body", "Foot", "Hand", "Melee", "Range"};

class EquipmentsScreenTest : public ScreensTest {};

TEST_F(EquipmentsScreenTest, WithNothingWornEverySlotIsEmptyAndEveryTotalZero) {
    EquipmentsScreen& screen = Open<EquipmentsScreen>("EquipmentsScreen");
    for (const char* slot : kSlots) {
        const std::string path = std::string("Slots/") + slot;
        EXPECT_TRUE(Shown(screen, path + "/Empty")) << slot;
        EXPECT_FALSE(Shown(screen, path + "/Card")) << slot;
        // Pressing is part of the loop, so the check after it covers all six empty slots at once.
        Press(screen, path);
    }
    EXPECT_TRUE(shows->shown.empty()) << "an empty slot opens nothing";
    EXPECT_EQ(Text(screen, "Top/Power/Value"), "0");
    EXPECT_EQ(Text(screen, "Stats/Stat0/Name"), "HEALTH:");
    EXPECT_EQ(Text(screen, "Stats/Stat0/Value"), "0");
    EXPECT_EQ(Text(screen, "Stats/Stat1/Value"), "0");
    EXPECT_EQ(Text(screen, "Stats/Stat2/Name"), "CRIT:");
    EXPECT_EQ(Text(screen, "Stats/Stat2/Value"), "0%");
    // The badge counts from 1 while the hero's level counts from 0, so a new hero at level 0 reads
    // "1".
    EXPECT_EQ(Text(screen, "Top/Level/Badge/Number"), "1");
    EXPECT_EQ(Text(screen, "Top/Level/Progress"), "0/100");
    EXPECT_FLOAT_EQ(Get<Platform::Slider>(screen, "Top/Level/Bar").Value(), 0.0f);

    // The screen is kept: a later change of language names its stats again.
    Texts().SetLanguage("ru");
    // The screen is not shown again here: the new language has to reach the row that is already
    // open.
    EXPECT_EQ(Text(screen, "Stats/Stat0/Name"), "Здоровье:");
}

TEST_F(EquipmentsScreenTest, AnItemPutOnRedrawsItsSlotAndTheTotalsAndRollsTheScore) {
    LoadScreenConfigs(0.0f, 0.0f);
    Start();
    EquipmentsScreen& screen = Open<EquipmentsScreen>("EquipmentsScreen");
    auto helm = Wear(EquipmentsType::Head, EquipmentsRarityType::Rare);
    // Level 1, Rare ×1.5: damage trunc(10 × 1.5) = 15, health trunc(40 × 1.5) = 60.
    EXPECT_TRUE(Shown(screen, "Slots/Head/Card"));
    EXPECT_FALSE(Shown(screen, "Slots/Head/Empty"));
    EXPECT_EQ(Text(screen, "Slots/Head/Card/Level"), "Lv. 1");
    EXPECT_EQ(Get<Platform::CanvasImage>(screen, "Slots/Head/Card/Background").GetColor(),
              Platform::ColorF(0.2f, 0.3f, 0.9f, 1.0f));
    EXPECT_EQ(Text(screen, "Stats/Stat0/Value"), "60");
    EXPECT_EQ(Text(screen, "Stats/Stat1/Value"), "15");

    const float score = equipments->GetTotalScore();
    // A score of 0 would leave no room for a midway value between 0 and the total, so the test
    // stops here in that case.
    ASSERT_GT(score, 0.0f);
    // The score is still rolling after 0.5 s and has arrived by 1.25 s. The two checks therefore
    // bound the length of the animation without fixing it.
    Seconds(0.5);
    const float midway = std::stof(Text(screen, "Top/Power/Value"));
    EXPECT_GT(midway, 0.0f);
    EXPECT_LT(midway, score);
    Seconds(0.75);
    EXPECT_EQ(Text(screen, "Top/Power/Value"),
              ZazeZode::Common::AmountUtils::ToPrettyString(score));

    // The filled slot opens the item's info with the show animation.
    Press(screen, "Slots/Head");
    auto info = shows->ParamsOf<EquipmentScreenParams>(ScreenKeys::AlertOrder::EquipmentInfo);
    // The size is asserted, not just expected, because the next lines index the first entry.
    ASSERT_EQ(info.size(), 1U);
    EXPECT_EQ(info[0]->EquipmentSaveData, helm);
    EXPECT_EQ(info[0]->Type, EquipmentsType::Head);
    // Unlike the two bottom buttons, which ask for a fast show, a filled slot asks for the
    // animated one.
    EXPECT_FALSE(shows->shown.back().fast);
}

TEST_F(EquipmentsScreenTest, ItsButtonsLeadToTheBattlesAndTheUpgradeAndTheBattleButtonPulses) {
    EquipmentsScreen& screen = Open<EquipmentsScreen>("EquipmentsScreen");
    Press(screen, "Bottom/Upgrade");
    Press(screen, "Bottom/Battle");
    ASSERT_EQ(shows->shown.size(), 2U);
    EXPECT_TRUE(shows->shown[0].key == ScreenKeys::AlertOrder::SummonUpgradeAlert);
    EXPECT_TRUE(shows->shown[1].key == ScreenKeys::MainOrder::ChooseBattle);
    EXPECT_TRUE(shows->shown[0].fast && shows->shown[1].fast);

    const auto pulse = screen.Pulsation();
    ASSERT_NE(pulse, nullptr);
    EXPECT_TRUE(pulse->IsPlaying());
    EXPECT_EQ(pulse->Loops(), -1);
    // Showing the screen again must reuse the running animation. Comparing the pointers catches a
    // second one being created on top of the first.
    Reshow(screen);
    EXPECT_EQ(screen.Pulsation(), pulse) << "one pulsation per screen";
    // After hiding the buttons lead nowhere until the next show.
    Run(screen.Hide(true));
    Press(screen, "Bottom/Battle");
    // Still the two requests from the start of the test, so the press on the hidden screen added
    // none.
    EXPECT_EQ(shows->shown.size(), 2U);
}

TEST_F(EquipmentsScreenTest, ExperienceFliesToTheLevelWidgetWhichShowsTheLastLevelFull) {
    EquipmentsScreen& screen = Open<EquipmentsScreen>("EquipmentsScreen");
    // A discarded Epic piece gives 80 of the 100 the first level needs.
    Managers::Battle::GenerationParamsList epic{
        std::make_shared<const Managers::Battle::GenerationRarityParams>(
            EquipmentsRarityType::Epic)};
    // Passing Epic as the one allowed rarity fixes the experience that the discarded piece is
    // worth. The piece is removed without being worn.
    equipments->GenerateEquipment(std::move(epic));
    equipments->RemoveEquipment(equipments->GeneratedEquipment());
    Seconds(0.5);
    ASSERT_EQ(drops->bursts.size(), 1U);
    auto burst = std::dynamic_pointer_cast<ZazeZode::Modules::DropItems::UIIconDropItemData>(
        drops->bursts[0]);
    // The cast gives null for a drop of another kind, so this must stop the test before the burst
    // is read.
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->SpawnCount(), HeroScoreDropItemCreator::spawnCount);
    const Platform::Vector3 hero = Find(screen, "Hero/Preview").GetTransform().Position();
    EXPECT_FLOAT_EQ(burst->SpawnPosition.x, hero.x) << "from the hero's picture";
    EXPECT_FLOAT_EQ(burst->SpawnPosition.y, hero.y);
    EXPECT_EQ(Text(screen, "Top/Level/Progress"), "80/100");
    // 80 of 100 fills the bar to 0.8, in step with the text beside it.
    EXPECT_FLOAT_EQ(Get<Platform::Slider>(screen, "Top/Level/Bar").Value(), 0.8f);

    // Level index 3 is the last, shown as 4. With no next target the progress text is hidden and
    // the bar is full, although no experience was added after the 80.
    heroState->SetLevel(3);
    Reshow(screen);
    EXPECT_EQ(Text(screen, "Top/Level/Badge/Number"), "4");
    EXPECT_FALSE(Shown(screen, "Top/Level/Progress"));
    EXPECT_FLOAT_EQ(Get<Platform::Slider>(screen, "Top/Level/Bar").Value(), 1.0f);
}

TEST_F(EquipmentsScreenTest, StatRowsWriteAmountsAndPercentagesAndCompareOnlyWithArrows) {
    struct Case {
        BattleStatType type;
        float value;
        const char* text;
    };
    // Crit and AntiRegen are fractions written as percentages, so 0.035 becomes "3.5%" and zero
    // keeps its sign as "0%". Health and damage are plain amounts, shortened from thousands on:
    // 1500 becomes "1.5k" and 42 stays as it is.
    for (const Case& c :
         {Case{BattleStatType::Crit, 0.035f, "3.5%"}, Case{BattleStatType::Health, 1500.0f, "1.5k"},
          Case{BattleStatType::Damage, 42.0f, "42"}, Case{BattleStatType::AntiRegen, 0.0f, "0%"}}) {
        EXPECT_EQ(StatItem::FormatValue(c.type, c.value), c.text);
    }
    EXPECT_EQ(StatItem::GetLocalizeKey(BattleStatType::LifeSteal), "BattleEquipments/LIFESTEAL");
    // A kind outside the known ones has no key, and the empty optional says so. Init below meets
    // the same value and leaves the row's earlier "0" in place instead of writing 5.
    EXPECT_EQ(StatItem::GetLocalizeKey(static_cast<BattleStatType>(17)), std::nullopt);

    EquipmentsScreen& screen = Open<EquipmentsScreen>("EquipmentsScreen");
    auto& row = Get<StatItem>(screen, "Stats/Stat0");
    Run(row.Init(static_cast<BattleStatType>(17), 5.0f));
    EXPECT_EQ(Text(screen, "Stats/Stat0/Value"), "0") << "an unknown kind changes nothing";
    row.ChangeArrowState(2.0f, 1.0f);  // a total row has no arrows: nothing to do
}

TEST_F(EquipmentsScreenTest, ThePowerAlertCountsAChangeAndShowsNoOtherWhileItPlays) {
    // Below 1000 the fraction is cut off, not rounded: 999.9 gives "999", not "1000". From 1000 on
    // the short form keeps its decimals.
    EXPECT_EQ(ChangeBattlePowerAlert::ToPrettyIntValue(999.9f), "999");
    EXPECT_EQ(ChangeBattlePowerAlert::ToPrettyIntValue(1250.0f), "1.25k");

    EquipmentsScreen& screen = Open<EquipmentsScreen>("EquipmentsScreen");
    auto& alert = Get<ChangeBattlePowerAlert>(screen, "PowerAlert");
    // At rest the alert is scaled to 0, and it returns to that scale once it has played.
    EXPECT_FLOAT_EQ(alert.GetTransform().LocalScale().x, 0.0f);
    // The task is not awaited, because the test has to run the clock itself to look at the alert
    // midway. The difference, 1250 - 950 = 300, is on screen at once, before any time passes.
    Platform::Forget(alert.Show({950.0f, 1250.0f}));
    EXPECT_EQ(Text(screen, "PowerAlert/Change/Amount"), "300");
    EXPECT_TRUE(Shown(screen, "PowerAlert/Change/Up"));
    EXPECT_FALSE(Shown(screen, "PowerAlert/Change/Down"));
    EXPECT_EQ(alert.changeBg->GetColor(), alert.upTextColor);
    // After 0.6 s the count from 950 is expected to be still below 1000, where a decimal point
    // would mean an uncut fraction.
    Seconds(0.6);
    const std::string early = Text(screen, "PowerAlert/NewPower");
    EXPECT_EQ(early.find('.'), std::string::npos) << early << ": whole below 1000";
    Platform::Forget(alert.Show({0.0f, 10.0f}));  // ignored: the first still plays
    Seconds(1.2);
    // Had the second call been taken, the power would end at 10. Instead the first runs out: the
    // power reaches 1250 while the change counts down from 300 to 0 and is then hidden.
    EXPECT_EQ(Text(screen, "PowerAlert/NewPower"), "1.25k");
    EXPECT_EQ(Text(screen, "PowerAlert/Change/Amount"), "0");
    EXPECT_FALSE(Shown(screen, "PowerAlert/Change"));
    Seconds(2.0);
    // The alert must have finished before the next Show, which would otherwise be ignored like the
    // one above.
    EXPECT_FALSE(alert.IsShow());
    EXPECT_FLOAT_EQ(alert.GetTransform().LocalScale().x, 0.0f);

    Platform::Forget(alert.Show({300.0f, 250.0f}));
    // A loss is written without a sign: 250 - 300 gives "50", and the arrow and the background
    // colour tell the direction.
    EXPECT_EQ(Text(screen, "PowerAlert/Change/Amount"), "50");
    EXPECT_TRUE(Shown(screen, "PowerAlert/Change/Down"));
    EXPECT_EQ(alert.changeBg->GetColor(), alert.downTextColor);
}

}  // namespace
}  // namespace Tarnwell::Game::UI::Equipments::Tests

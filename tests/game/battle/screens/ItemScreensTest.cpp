// The item info and new-item screens: what each shows of an item, the comparison with the
// item worn, and the two decisions on a new item.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/format/AmountUtils.h"
#include "game/battle/screens/equipments/EquipmentInfoItem.h"
#include "game/battle/screens/equipments/EquipmentInfoScreen.h"
#include "game/battle/screens/equipments/EquipmentScreenParams.h"
#include "game/battle/screens/equipments/NewEquipmentScreen.h"
#include "game/battle/screens/equipments/NewEquipmentScreenParams.h"
#include "game/data/battle/stats/CritStatInfo.h"
#include "game/data/battle/stats/DamageStatInfo.h"
#include "platform/engine/RectTransform.h"
#include "tests/game/battle/screens/ScreensFixture.h"

namespace Tarnwell::Game::UI::Equipments::Tests {
namespace {

using Managers::Battle::EquipmentSaveData;
using Managers::Battle::StatInfoList;

class ItemScreensTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // The base SetUp has already loaded a spread of -1 to 1 and started the model. Here both
        // ends are 0, so generated stats do not vary and the first test can expect exactly 15
        // damage. The second Start is needed for the model to run on the reloaded data.
        LoadScreenConfigs(0.0f, 0.0f);
        Start();
    }
    // A summon for the slot, left pending.
    std::shared_ptr<EquipmentSaveData> Summon(EquipmentsType type, EquipmentsRarityType rarity) {
        // Type and rarity are both given, so the piece fits the slot under test. Unlike Wear,
        // nothing calls SetEquipment afterwards, and the screen still has a decision to make.
        Managers::Battle::GenerationParamsList params{
            std::make_shared<const Managers::Battle::GenerationTypeParams>(type),
            std::make_shared<const Managers::Battle::GenerationRarityParams>(rarity)};
        return equipments->GenerateEquipment(std::move(params)).Equipment;
    }
    NewEquipmentScreen& OpenNew(const std::shared_ptr<EquipmentSaveData>& piece,
                                EquipmentsType type) {
        NewEquipmentScreen& screen = Open<NewEquipmentScreen>(
            "NewEquipmentScreen", std::make_shared<NewEquipmentScreenParams>(piece, type));
        // Eight more frames on top of those Open has run, so the layout and tweens have settled
        // before positions are measured.
        Seconds(0.25);
        return screen;
    }
    // Cast to int so that tests can compare it with plain numbers without a signed and unsigned
    // mismatch.
    static int Rows(EquipmentInfoItem& card) { return static_cast<int>(card.Rows().Rows().size()); }
    static float MiddleX(ZazeZode::UI::BaseScreen& screen, const std::string& path) {
        // Corners 0 and 2 lie opposite each other, so their mean is the centre wherever the pivot
        // is: edges at 100 and 300 give 200.
        const auto corners = Find(screen, path).GetRectTransform()->GetWorldCorners();
        return (corners[0].x + corners[2].x) / 2;
    }
};

TEST_F(ItemScreensTest, TheInfoScreenShowsTheItemsCardNamesScoreAndEveryStat) {
    auto helm = Wear(EquipmentsType::Head, EquipmentsRarityType::Rare);
    // These two counts are what the 4 rows below rest on: 2 main stats and 2 additional ones.
    ASSERT_EQ(helm->Stats.size(), 2U);
    ASSERT_EQ(helm->AdditionalStats.size(), 2U);
    EquipmentInfoScreen& screen = Open<EquipmentInfoScreen>(
        "EquipmentInfoScreen", std::make_shared<EquipmentScreenParams>(helm, EquipmentsType::Head));
    EXPECT_EQ(Text(screen, "Panel/RarityBg/Rarity"), "Rare");
    EXPECT_EQ(Text(screen, "Panel/Type"), "Head");
    EXPECT_EQ(Text(screen, "Panel/Title"), "");  // the fixture's look names no shipped term
    // Compared with the model's own score through the same formatter, so a change of the score
    // formula does not break this test.
    EXPECT_EQ(Text(screen, "Panel/Power/Value"),
              ZazeZode::Common::AmountUtils::ToPrettyString(equipments->GetEquipmentScore(*helm)));
    EXPECT_EQ(Text(screen, "Panel/Card/Level"), "Lv. 1");
    // The background colour that ViewsWithColours gives to the Rare entry, not its border colour.
    EXPECT_EQ(screen.rarityBg->GetColor(), Platform::ColorF(0.2f, 0.3f, 0.9f, 1.0f));
    // Main stats first, then the additional ones, a row each; shown again, made anew.
    const auto& rows = screen.equipmentStatsContainer->Rows().Rows();
    ASSERT_EQ(rows.size(), 4U);
    EXPECT_EQ(rows[0]->statText->Text(), "DAMAGE:");
    EXPECT_EQ(rows[0]->valueText->Text(), "15");
    EXPECT_EQ(rows[1]->statText->Text(), "HEALTH:");
    // A second show of the same item without closing the screen; rows left over from the first
    // would make 8.
    Reshow(screen, std::make_shared<EquipmentScreenParams>(helm, EquipmentsType::Head));
    EXPECT_EQ(screen.equipmentStatsContainer->Rows().Rows().size(), 4U);
    // Counts the nodes under the parent as well as the list, so rows dropped from the list but
    // left in the scene would be noticed.
    EXPECT_EQ(screen.equipmentStatsContainer->parent->ChildCount(), 4U);
}

TEST_F(ItemScreensTest, TheFirstItemOfASlotCanOnlyBePutOnAndIsPutOnOnce) {
    // Nothing is worn on the head, which is what hides the current card, the discard button and
    // the score.
    auto hood = Summon(EquipmentsType::Head, EquipmentsRarityType::Common);
    NewEquipmentScreen& screen = OpenNew(hood, EquipmentsType::Head);
    EXPECT_FALSE(Shown(screen, "Cards/Current"));
    EXPECT_FALSE(Shown(screen, "Buttons/Discard"));
    EXPECT_FALSE(Shown(screen, "Cards/New/Score")) << "nothing to compare with";
    ASSERT_EQ(Rows(*screen.newItem), 2);
    const auto& rows = screen.newItem->Rows().Rows();
    EXPECT_FALSE(rows[0]->biggerIcon->ActiveSelf() || rows[0]->lowerIcon->ActiveSelf())
        << "the arrows as the template has them";

    Press(screen, "Buttons/Confirm");
    EXPECT_EQ(equipments->GetEquipment(EquipmentsType::Head), hood);
    EXPECT_EQ(equipments->GeneratedEquipment(), nullptr);
    // Emptied after the first press, so whatever is in it later comes from the second.
    journal.clear();
    Press(screen, "Buttons/Confirm");
    EXPECT_TRUE(journal.empty()) << "a second press puts on nothing";
}

TEST_F(ItemScreensTest, ANewItemIsComparedWithTheWornOneStatByStatAndByScore) {
    auto worn = Wear(EquipmentsType::Head, EquipmentsRarityType::Common);
    // The model wears this same object, so changing its stats here changes what the screen
    // compares with. The single stat leaves the worn card with 1 row.
    worn->Stats = StatInfoList{std::make_shared<Managers::Battle::DamageStatInfo>(300.0f)};
    auto next = Summon(EquipmentsType::Head, EquipmentsRarityType::Common);
    // Damage 50 below the worn 300, and a crit whose first value is 0, a stat the worn item lacks.
    // The new card gets 2 rows, and the score differs by the damage alone, hence the -50.
    next->Stats = StatInfoList{std::make_shared<Managers::Battle::DamageStatInfo>(250.0f)};
    next->AdditionalStats =
        StatInfoList{std::make_shared<Managers::Battle::CritStatInfo>(0.0f, 2.0f)};
    NewEquipmentScreen& screen = OpenNew(next, EquipmentsType::Head);

    EXPECT_TRUE(Shown(screen, "Cards/Current"));
    EXPECT_TRUE(Shown(screen, "Buttons/Discard"));
    // Side by side about the middle, each button under its card.
    const float middle = (MiddleX(screen, "Cards/Current") + MiddleX(screen, "Cards/New")) / 2;
    // The new card's centre must lie more than 400 units to the right, so cards stacked on each
    // other fail even though their mean would still be the middle.
    EXPECT_LT(MiddleX(screen, "Cards/Current"), MiddleX(screen, "Cards/New") - 400.0f);
    EXPECT_NEAR(middle, MiddleX(screen, "Cards"), 1.0f);
    EXPECT_NEAR(MiddleX(screen, "Buttons/Discard"), MiddleX(screen, "Cards/Current"), 1.0f);
    EXPECT_NEAR(MiddleX(screen, "Buttons/Confirm"), MiddleX(screen, "Cards/New"), 1.0f);
    EXPECT_FALSE(Shown(screen, "Cards/Current/Score")) << "the worn card compares with nothing";
    EXPECT_EQ(Rows(*screen.currentItem), 1);
    ASSERT_EQ(Rows(*screen.newItem), 2);
    const auto& rows = screen.newItem->Rows().Rows();
    EXPECT_TRUE(rows[0]->lowerIcon->ActiveSelf()) << "250 damage against 300";
    EXPECT_FALSE(rows[0]->biggerIcon->ActiveSelf());
    EXPECT_FALSE(rows[1]->lowerIcon->ActiveSelf() || rows[1]->biggerIcon->ActiveSelf())
        << "a crit of 0 against none: equal";
    EXPECT_TRUE(Shown(screen, "Cards/New/Score"));
    EXPECT_EQ(Text(screen, "Cards/New/Score/Delta"), "-50");
    EXPECT_EQ(screen.newItem->scoreController->bg->GetColor(),
              screen.newItem->scoreController->lowerColor);

    // Now 300 against 300. On a tie the score takes the bigger colour, while an equal stat, as
    // with the crit above, shows neither arrow.
    next->Stats = StatInfoList{std::make_shared<Managers::Battle::DamageStatInfo>(300.0f)};
    Reshow(screen, std::make_shared<NewEquipmentScreenParams>(next, EquipmentsType::Head));
    EXPECT_EQ(Text(screen, "Cards/New/Score/Delta"), "0");
    EXPECT_EQ(screen.newItem->scoreController->bg->GetColor(),
              screen.newItem->scoreController->biggerColor);
    EXPECT_EQ(Rows(*screen.newItem), 2) << "the rows are made anew";
}

TEST_F(ItemScreensTest, DiscardingGivesTheNewItemsExperienceAndLeavesTheSlot) {
    auto worn = Wear(EquipmentsType::Body, EquipmentsRarityType::Common);
    // Starts the progress at 0, so the 40 read below is wholly the discarded piece's experience.
    heroState->SetProgress(0.0f);
    auto next = Summon(EquipmentsType::Body, EquipmentsRarityType::Rare);
    NewEquipmentScreen& screen = OpenNew(next, EquipmentsType::Body);
    Press(screen, "Buttons/Discard");
    EXPECT_EQ(equipments->GetEquipment(EquipmentsType::Body), worn);
    EXPECT_EQ(equipments->GeneratedEquipment(), nullptr);
    EXPECT_FLOAT_EQ(hero->Progress(), 40.0f) << "a Rare piece's experience";
    // Nothing is pending any more, so the second press must leave 40 and not make it 80.
    Press(screen, "Buttons/Discard");
    EXPECT_FLOAT_EQ(hero->Progress(), 40.0f) << "given up once";
}

}  // namespace
}  // namespace Tarnwell::Game::UI::Equipments::Tests

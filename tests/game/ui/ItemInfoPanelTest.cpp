// The item info panel on the shipped design data: for each kind of board item (merge item,
// station, timed generator, enemy, chest) its title, grade badge, stat rows with separators
// between them and its timer; no selection; the bunker bar with its feed preview; the info
// button through the item information router; the stat row's value texts.
#include <gtest/gtest.h>

#include "game/board/model/items/ItemStorageService.h"
#include "game/board/model/items/ItemsFactory.h"
#include "game/board/model/progression/ProgressionState.h"
#include "game/board/model/timers/ItemsTimeManager.h"
#include "game/board/scene/items/BaseItemController.h"
#include "game/board/scene/messages/FeedPreviewEnded.h"
#include "game/board/scene/messages/FeedPreviewStarted.h"
#include "game/data/keys/MergeItemKeys.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/data/merge/components/MergeItemViewComponent.h"
#include "game/ui/main/ItemInfoPanel.h"
#include "game/ui/params/ChainInfoScreenParams.h"
#include "game/ui/params/ProgressItemInfoParams.h"
#include "tests/game/ui/UiWorld.h"

namespace Tarnwell::Game::UI::Tests {
namespace {

using Main::ItemInfoPanel;
using Main::StatItem;
using ZazeZode::Game::MergeItemKey;
using ZazeZode::Game::MergeItemKeys;
using ZazeZode::Game::StatsType;

// Select carries a kind of item all the way from the factory to the panel, and the small readers
// below turn the widgets into plain values to compare. Stats, title and progress score are read by
// the panel at a selection, so a test that changes the game state selects again before it looks.
// The feed preview arrives over the message bus and the timer moves with the clock, both without a
// new selection.
class ItemInfoPanelTest : public UiWorld {
protected:
    void SetUp() override {
        UiWorld::SetUp();
        StartGame();
        panel = &Make<ItemInfoPanel>("prefabs/main/ItemInfoPanel");
        Platform::Task<> init = panel->Init();
        Finish(init);
    }
    // A new item of the kind on the board, its view made from its kind's template, selected.
    Board::BaseItemController& Select(const MergeItemKey& kind) {
        // The path runs from the kind to a saved item, from its data id to the design data, and
        // from the view component there to the controller's template. Each kind is thus shown
        // through the template its own data names.
        std::optional<Board::ItemSaveData> item = Get<Board::ItemsFactory>()->CreateItem(
            kind.ToString(), std::nullopt, std::nullopt, nullptr);
        // Throws because the function returns a reference and cannot report a missing item
        // otherwise.
        if (!item) throw std::runtime_error("no item of " + kind.ToString());
        const ZazeZode::Game::MergeItemData* data =
            Get<Board::ItemStorageService>()->GetItemData(item->DataId);
        const auto* view = data->GetComponent<ZazeZode::Game::MergeItemViewComponent>();
        auto& controller = Make<Board::BaseItemController>(view->ItemController.Key());
        // The controller has to be bound to its item before the panel sees it, as the panel is
        // given nothing but the controller.
        Platform::Task<> made = controller.Init(item->Id, *data);
        Finish(made);
        Platform::Task<> shown = panel->SelectItem(&controller);
        Finish(shown);
        return controller;
    }
    std::vector<std::string> Values() const {
        std::vector<std::string> texts;
        for (StatItem* row : panel->StatRows()) texts.push_back(row->valueText.Get()->Text());
        return texts;
    }
    // Places are sibling indexes among rows and separators together: with rows at 0, 2 and 4 the
    // separators are at 1 and 3.
    std::vector<int> SeparatorPlaces() const {
        std::vector<int> places;
        for (Platform::Node* separator : panel->Separators()) {
            places.push_back(separator->SiblingIndex());
        }
        return places;
    }
    bool ContentShown() const { return panel->content.Get()->ActiveSelf(); }
    bool TimerShown() const { return panel->timerContainer.Get()->GetNode().ActiveSelf(); }
    std::string Title() const { return panel->titleText.Get()->Text(); }
    // The order of the checks matters. A hidden container means no badge whatever the texts hold,
    // and the reserve text wins over the ordinary one while its node is active.
    std::string Grade() const {
        const auto& badge = *panel->levelController.Get();
        if (!badge.container.Get()->ActiveSelf()) return "no badge";
        if (badge.reserveLevelText.Get()->GetNode().ActiveSelf()) {
            return badge.reserveLevelText.Get()->Text();
        }
        return badge.levelText.Get()->Text();
    }

    ItemInfoPanel* panel = nullptr;
};

TEST_F(ItemInfoPanelTest, EachKindOfItemShowsItsNameGradeStatsAndTimer) {
    const struct {
        const char* name;
        MergeItemKey kind;
        std::string title;
        std::string grade;
        std::vector<std::string> values;
        // Expected sibling indexes: three rows give {1, 3}, two give {1}, and one row or none
        // needs no separator.
        std::vector<int> separators;
        bool timer;
    } cases[] = {
        {"merge item with three stats",
         MergeItemKeys::Item::Dog_1,
         "Dog\u00A01",
         "1",
         {"-1", "+1", "+3"},
         {1, 3},
         false},
        {"merge item with two",
         MergeItemKeys::Item::Farmer_1,
         "Farmer\u00A01",
         "1",
         {"-2", "+3"},
         {1},
         false},
        {"station",
         MergeItemKeys::Station::FirstStation_1,
         "Scrap pile\u00A01",
         "1",
         {"-1"},
         {},
         false},
        {"timed generator", MergeItemKeys::Station::Radio_1, "Radio\u00A01", "1", {}, {}, true},
        {"enemy", MergeItemKeys::Enemy::Pig, "Thieving pig", "no badge", {"+15"}, {}, false},
        {"chest",
         MergeItemKeys::Chest::VendingMachine,
         "Vending machine",
         "no badge",
         {},
         {},
         false},
    };
    // One panel goes through all the kinds without being cleared in between, so a row, badge or
    // timer left over from the previous kind would fail the next case.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Select(test.kind);
        EXPECT_TRUE(ContentShown());
        EXPECT_EQ(Title(), test.title);
        EXPECT_EQ(Grade(), test.grade);
        EXPECT_EQ(Values(), test.values);
        EXPECT_EQ(SeparatorPlaces(), test.separators);
        EXPECT_EQ(TimerShown(), test.timer);
    }
    // Rows and separators were reused: never more made than the largest selection needed.
    EXPECT_EQ(panel->statsParent.Get()->GetNode().ChildCount(), 5u);
}

TEST_F(ItemInfoPanelTest, NoSelectionHidesTheContentAndGivesBackTheRowsButNotTheSeparators) {
    Select(MergeItemKeys::Item::Dog_1);
    Platform::Task<> cleared = panel->SelectItem(nullptr);
    Finish(cleared);
    EXPECT_FALSE(ContentShown());
    EXPECT_TRUE(panel->StatRows().empty());
    EXPECT_EQ(panel->Separators().size(), 2u) << "kept until the next selection rebuilds them";
    // With the rows given back, the lookup answers null and not a row that still shows an old
    // value.
    EXPECT_EQ(panel->GetStatView(StatsType::Damage), nullptr);

    Select(MergeItemKeys::Item::Farmer_1);
    // Two rows need one separator, so of the two kept from the earlier selection one is used and
    // the other becomes idle.
    EXPECT_EQ(panel->Separators().size(), 1u);
    EXPECT_EQ(panel->IdleSeparators(), 1u);
    Platform::Node* damage = panel->GetStatView(StatsType::Damage);
    ASSERT_NE(damage, nullptr);
    // The lookup returns the very node of the row on the panel, so a caller can place something at
    // it.
    EXPECT_EQ(damage, &panel->StatRows()[0]->GetNode());
    // A stat the selected item does not have gives null, so callers must check the result.
    EXPECT_EQ(panel->GetStatView(StatsType::Health), nullptr);
}

TEST_F(ItemInfoPanelTest, TheBunkerBarShowsTheScoreAndPreviewsAFeed) {
    Select(MergeItemKeys::Item::Farmer_1);
    EXPECT_EQ(panel->progressText.Get()->Text(), "0/10");
    EXPECT_FLOAT_EQ(panel->progressSlider.Get()->Value(), 0.0f);

    auto state = Get<Board::ProgressionState>();
    state->SetLevel(10);
    state->SetScore(660);
    EXPECT_EQ(panel->progressText.Get()->Text(), "0/10") << "read only at a selection";
    Select(MergeItemKeys::Item::Farmer_1);
    // 660 / 880 = 0.75. The 880 comes with level 10, where the starting level asked for 10.
    EXPECT_EQ(panel->progressText.Get()->Text(), "660/880");
    EXPECT_FLOAT_EQ(panel->progressSlider.Get()->Value(), 0.75f);

    // A feed of 220 moves the preview to a full bar over half a second; its end snaps back.
    Platform::Slider& preview = *panel->tempProgressSlider.Get();
    // 660 + 220 = 880, exactly what the level needs, so the preview ends at a full bar.
    bus->Publish(
        Board::FeedPreviewStarted{Factories::Stats::StatInfo({}, 220, "", StatsType::Feed)});
    // Half of the half second: the preview must have left 0.75 and not yet have reached 1.
    Seconds(0.25);
    EXPECT_GT(preview.Value(), 0.75f);
    EXPECT_LT(preview.Value(), 1.0f);
    // Brings the total to 0.55 s, a little past the end of the movement.
    Seconds(0.3);
    EXPECT_FLOAT_EQ(preview.Value(), 1.0f);
    bus->Publish(Board::FeedPreviewEnded{});
    // Read with no time passing after the message, so the return to 0.75 must be immediate and not
    // animated.
    EXPECT_FLOAT_EQ(preview.Value(), 0.75f);

    state->SetLevel(20);
    // The score is 0 here, so the full bar below can come just from the level being the last one.
    state->SetScore(0);
    Select(MergeItemKeys::Item::Farmer_1);
    EXPECT_EQ(panel->progressText.Get()->Text(), "MAX");
    EXPECT_FLOAT_EQ(panel->progressSlider.Get()->Value(), panel->progressSlider.Get()->MaxValue());
}

TEST_F(ItemInfoPanelTest, TheTimerCountsDownTheGeneratorsNextCharge) {
    auto timers = Get<Board::ItemsTimeManager>();
    const std::string radio = Select(MergeItemKeys::Station::Radio_1).Id();
    const int charge = timers->GetItemMaxTime(radio);
    ASSERT_GT(charge, 61);
    // A new generator charges from empty. Left: 61.2 s, shown rounded up.
    ASSERT_GT(timers->GetItemTime(radio), 61.2f);
    // Leaves 61.2 s, which rounds up to 62 and reads 01:02. Rounding down or to the nearest would
    // show 01:01.
    clock->Frame(timers->GetItemTime(radio) - 61.2f);
    const std::string& text = panel->timerContainer.Get()->timeText.Get()->Text();
    EXPECT_EQ(text, "01:02");
    // The slider uses the exact time left over the whole charge, not the rounded seconds of the
    // text; the tolerance covers the float steps of the clock.
    EXPECT_NEAR(panel->timerContainer.Get()->slider.Get()->Value(), 61.2f / charge, 1e-3);
}

TEST_F(ItemInfoPanelTest, TheInfoButtonOpensTheLastSelectedItemsInformation) {
    using ZazeZode::Game::ScreenKeys;
    // An ordinary item: its chain; an enemy: its description. A cleared selection keeps the
    // last item.
    Select(MergeItemKeys::Item::Farmer_1);
    // Clicked before the next selection, as the panel remembers just the latest item.
    panel->openInfoButton.Get()->SimulateClick();
    Select(MergeItemKeys::Enemy::Pig);
    // The enemy is deselected before the second click, which must still open the enemy's screen.
    Platform::Task<> cleared = panel->SelectItem(nullptr);
    Finish(cleared);
    panel->openInfoButton.Get()->SimulateClick();
    // One screen for each click. The two lists of parameters below then show that the clicks went
    // to different screens.
    ASSERT_EQ(screens->shown.size(), 2u);
    EXPECT_FALSE(screens->shown[0].fast);
    const auto chains = screens->ParamsOf<ChainInfoScreenParams>(ScreenKeys::AlertOrder::ChainInfo);
    ASSERT_EQ(chains.size(), 1u);
    // A null entry would mean the screen was opened without its parameters, so this is checked
    // before the pointer is used.
    ASSERT_NE(chains[0], nullptr);
    EXPECT_EQ(chains[0]->itemKey, MergeItemKeys::Item::Farmer_1);
    const auto enemies =
        screens->ParamsOf<ProgressItemInfoParams>(ScreenKeys::AlertOrder::ProgressItemDescription);
    ASSERT_EQ(enemies.size(), 1u);
    ASSERT_NE(enemies[0], nullptr);
    EXPECT_EQ(enemies[0]->Id, MergeItemKeys::Enemy::Pig.ToString());
}

// Zero counts as positive and gets a plus, a negative number keeps its own minus, and thousands
// are shortened after the sign: 1500 becomes +1.5k.
TEST(StatItemTest, ValuesCarryTheirSign) {
    EXPECT_EQ(StatItem::FormatValue(12), "+12");
    EXPECT_EQ(StatItem::FormatValue(-3), "-3");
    EXPECT_EQ(StatItem::FormatValue(0), "+0");
    EXPECT_EQ(StatItem::FormatValue(1500), "+1.5k");
}

}  // namespace
}  // namespace Tarnwell::Game::UI::Tests

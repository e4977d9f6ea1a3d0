// The chain information screen and the new-chain alert on the shipped design data: the rows
// of a chain, the highlighted grade, the locked look of undiscovered grades, the source
// station, the top item behind its feature, spawn chances as design weights; new chains one
// at a time with their strip and their unbuffed stat rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/board/model/stations/OpenedItemsManager.h"
#include "game/data/buffs/CountBuffInfo.h"
#include "game/data/buffs/DamageBuffData.h"
#include "game/data/keys/EnergyKeys.h"
#include "game/data/keys/MergeItemKeys.h"
#include "game/data/keys/OpenConditionKeys.h"
#include "game/data/merge/components/InteractionRewardComponent.h"
#include "game/data/rewards/EnergyReward.h"
#include "game/data/rewards/FixedAmountRewardInfo.h"
#include "game/data/rewards/ItemReward.h"
#include "game/economy/availability/AvailabilityManager.h"
#include "game/economy/buffs/BuffsManager.h"
#include "game/ui/chain/ChainInfoScreen.h"
#include "game/ui/chain/DamageStatItemController.h"
#include "game/ui/chain/NewChainScreen.h"
#include "tests/game/ui/ScreenWorld.h"

namespace Tarnwell::Game::UI::Tests {
namespace {

using Chain::ChainInfoScreen;
using Chain::MergeItemInfoController;
using Chain::NewChainScreen;
using ZazeZode::Game::MergeItemKey;
using ZazeZode::Game::MergeItemKeys;

// The fixture for the chain information screen: it starts a game on the shipped data, opens the
// screen for a kind and reads back the rows built for it. Expected rows come from the chain config
// itself, so the tests follow changes in the design data.
class ChainScreensTest : public ScreenWorld {
protected:
    void SetUp() override {
        ScreenWorld::SetUp();
        StartGame();
    }

    ChainInfoScreen& OpenChainInfo(const MergeItemKey& key) {
        // The screen is built once and used again by later calls, so a second call in a test
        // checks reopening. Hide the screen between two calls.
        if (chainInfo_ == nullptr) {
            chainInfo_ = &MakeScreen<ChainInfoScreen>("prefabs/chain/ChainInfoScreen");
        }
        Show(*chainInfo_, std::make_shared<UI::ChainInfoScreenParams>(key));
        Frame();
        return *chainInfo_;
    }
    // Valid after the first OpenChainInfo; before that there is no screen to ask.
    const std::vector<MergeItemInfoController*>& Rows() const {
        return chainInfo_->infosController->Rows();
    }
    std::vector<MergeItemKey> RowKeys() const {
        std::vector<MergeItemKey> keys;
        for (const MergeItemInfoController* row : Rows()) keys.push_back(row->MergeItemKey());
        return keys;
    }
    const ZazeZode::Game::ItemChainData& ChainOf(const MergeItemKey& key) {
        const auto* chain = Get<ZazeZode::Game::ItemChainsConfig>()->GetItemChain(key);
        EXPECT_NE(chain, nullptr);
        return *chain;
    }
    static std::string Text(const Platform::ComponentRef<Platform::TextLabel>& label) {
        // A missing label gives a text that no test expects, so the comparison fails with a
        // readable message instead of a null dereference.
        return label.Get() ? label.Get()->Text() : "no label";
    }

    ChainInfoScreen* chainInfo_ = nullptr;
};

TEST_F(ChainScreensTest, TheListShowsTheWholeChainWithTheChosenGradeHighlighted) {
    // Dog 1 is discovered and Dog 2 is the chosen grade, so the highlighted row is a locked one
    // and an opened row is not highlighted. This proves that the two looks do not depend on each
    // other.
    Get<Board::OpenedItemsManager>()->OpenItem(MergeItemKeys::Item::Dog_1.ToString());
    ChainInfoScreen& screen = OpenChainInfo(MergeItemKeys::Item::Dog_2);

    const ZazeZode::Game::ItemChainData& dogs = ChainOf(MergeItemKeys::Item::Dog_2);
    EXPECT_EQ(RowKeys(), dogs.Keys) << "the top item waits for its feature";
    for (MergeItemInfoController* row : Rows()) {
        const bool current = row->MergeItemKey() == MergeItemKeys::Item::Dog_2;
        const bool opened = row->MergeItemKey() == MergeItemKeys::Item::Dog_1;
        SCOPED_TRACE(row->MergeItemKey().ToString());
        EXPECT_EQ(row->bgImage->GetColor(), current ? row->currentItemColor : row->otherItemColor);
        EXPECT_EQ(row->heightController->PreferredHeight(),
                  current ? row->currentElementHeight : row->anotherElementHeight);
        // The item's picture follows whether the grade was discovered, whereas the background and
        // height above follow whether it is the chosen one.
        EXPECT_EQ(row->viewController->image->GetColor(),
                  opened ? row->openedItemColor : row->lockedItemColor);
        for (const auto& stat : row->StatsItems()) {
            EXPECT_EQ(stat->icon->GetColor(),
                      opened ? Platform::ColorF::White() : stat->lockedColor);
        }
        if (current) {
            // The list has a single glow, which is moved under the row of the chosen grade.
            EXPECT_EQ(chainInfo_->infosController->currentItemGlow->Parent(), row->GlowContainer());
        }
    }
    ASSERT_GT(Rows().size(), 3u);
    // Index 3 is Dog 2, because the chain starts with two parts and Dog 1. The size check above
    // keeps the index in range.
    EXPECT_EQ(Rows()[3]->StatsItems().size(), 3u) << "Dog 2: damage, energy and food";

    Chain::StationSourceController& source = *screen.infosController->stationSourceController;
    EXPECT_TRUE(source.GetNode().ActiveSelf());
    // Index 0 puts the source station ahead of the rows in the list.
    EXPECT_EQ(source.GetNode().SiblingIndex(), 0);
    // Names and grades are joined by a non-breaking space, so an ordinary space here would not
    // match.
    EXPECT_EQ(Text(source.titleText), "From Scrap pile\u00A01");
    EXPECT_EQ(Text(source.levelText), "Grade 1+");
    EXPECT_EQ(Text(screen.itemInfoPanel->titleText), "Dog\u00A02");
}

TEST_F(ChainScreensTest, AKindOutsideEveryChainShowsOneHighlightedRowAndNoSource) {
    // Makes sure that the shipped data still has no chain for the book, without which the test
    // would prove nothing.
    ASSERT_EQ(Get<ZazeZode::Game::ItemChainsConfig>()->GetItemChain(MergeItemKeys::Book), nullptr);
    ChainInfoScreen& screen = OpenChainInfo(MergeItemKeys::Book);
    ASSERT_EQ(RowKeys(), std::vector<MergeItemKey>{MergeItemKeys::Book});
    EXPECT_EQ(Rows()[0]->bgImage->GetColor(), Rows()[0]->currentItemColor);
    EXPECT_FALSE(screen.infosController->stationSourceController->GetNode().ActiveSelf());
}

TEST_F(ChainScreensTest, TheTopItemJoinsTheListOnceItsFeatureOpens) {
    const ZazeZode::Game::ItemChainData& dogs = ChainOf(MergeItemKeys::Item::Dog_1);
    ChainInfoScreen& screen = OpenChainInfo(MergeItemKeys::Item::Dog_1);
    EXPECT_EQ(Rows().size(), dogs.Keys.size());
    // The list is built when the screen is shown, so it is hidden here and opened again after the
    // feature has been unlocked.
    Hide(screen);

    // The condition is taken from the chain's own data and not spelled out, so it is the one that
    // guards this top item.
    Get<Economy::AvailabilityManager>()->OpenFeature(dogs.MaxItemInChain.ConditionKey);
    OpenChainInfo(MergeItemKeys::Item::Dog_1);
    ASSERT_EQ(Rows().size(), dogs.Keys.size() + 1);
    EXPECT_EQ(Rows().back()->MergeItemKey(), dogs.MaxItemInChain.ItemKey);
    // The top item joins as an ordinary row, because the highlight belongs to Dog 1, the grade the
    // screen was opened for.
    EXPECT_EQ(Rows().back()->bgImage->GetColor(), Rows().back()->otherItemColor);
}

TEST_F(ChainScreensTest, SpawnChancesAreTheDesignWeightsCutAndOnlyForItems) {
    // The first station spawns two items at 70.9 and 29.1, and energy besides.
    auto* station =
        Get<ZazeZode::Game::MergeConfig>()->Get(MergeItemKeys::Station::FirstStation_1.ToString());
    auto* rewards = station->GetComponent<ZazeZode::Game::InteractionRewardComponent>();
    ASSERT_NE(rewards, nullptr);
    // The energy entry stands between the two items, so leaving it out must not upset the order or
    // the figures of the others.
    auto random = std::make_shared<ZazeZode::Game::RandomReward>(
        std::vector<ZazeZode::Game::RandomRewardData>{
            {std::make_shared<ZazeZode::Game::ItemReward>(MergeItemKeys::Item::Dog_component_1, 1),
             70.9F,
             {}},
            {std::make_shared<ZazeZode::Game::EnergyReward>(
                 ZazeZode::Game::EnergyKeys::EnergyOne,
                 std::make_shared<ZazeZode::Game::FixedAmountRewardInfo>(5)),
             50.0F,
             {}},
            {std::make_shared<ZazeZode::Game::ItemReward>(MergeItemKeys::Item::Farmer_component_1,
                                                          1),
             29.1F,
             {}}});
    // The config hands the component out as const, so the cast is needed to replace its rewards.
    // This has to happen before the screen opens and reads them.
    const_cast<ZazeZode::Game::InteractionRewardComponent*>(rewards)->Rewards = {random};

    ChainInfoScreen& screen = OpenChainInfo(MergeItemKeys::Station::FirstStation_1);
    ASSERT_FALSE(Rows().empty());
    std::vector<std::string> chances;
    for (const auto& chance : Rows()[0]->ChanceSpawnItems())
        chances.push_back(Text(chance->chanceText));
    // The three weights add up to 150, so shares of that total would read 47% and 19%. The screen
    // shows the weights themselves with the fraction cut off: 70.9 becomes 70, where rounding
    // would give 71.
    EXPECT_EQ(chances, (std::vector<std::string>{"70%", "29%"}));
    EXPECT_FALSE(screen.infosController->stationSourceController->GetNode().ActiveSelf())
        << "no station spawns the first station";
}

TEST_F(ChainScreensTest, ReopeningForAnotherKindLeavesNothingOfTheFirstShow) {
    ChainInfoScreen& screen = OpenChainInfo(MergeItemKeys::Item::Dog_2);
    Hide(screen);
    OpenChainInfo(MergeItemKeys::Station::FirstStation_2);
    Frame();
    // Counts the stat and chance items that the current rows own, to be compared with those that
    // really stand in the list.
    std::size_t made = 0;
    for (const MergeItemInfoController* row : Rows()) {
        made += row->StatsItems().size() + row->ChanceSpawnItems().size();
    }
    std::size_t standing = 0;
    Platform::Node& list = screen.infosController->itemsContainer->GetNode();
    for (auto* stat : list.GetComponentsInChildren<Main::StatItem>())
        standing += !stat->IsDestroyed();
    for (auto* chance : list.GetComponentsInChildren<Chain::ChanceSpawnItem>()) {
        standing += !chance->IsDestroyed();
    }
    // Without this check the comparison below would also pass with no items at all.
    EXPECT_GT(made, 0u);
    // A leftover from the first show would still stand in the list without belonging to a row, and
    // make this count the larger one.
    EXPECT_EQ(standing, made);
    EXPECT_EQ(RowKeys(), ChainOf(MergeItemKeys::Station::FirstStation_2).Keys);
}

// Adds the new-chain alert to the chain fixture and uses its ChainOf and Text helpers. Open shows
// the alert for a list of chain ids, and Press steps through them.
class NewChainScreenTest : public ChainScreensTest {
protected:
    NewChainScreen& Open(std::vector<std::string> chains) {
        // Each call makes a new screen, unlike OpenChainInfo, and Press and Name then work on the
        // latest one.
        screen_ = &MakeScreen<NewChainScreen>("prefabs/chain/NewChainScreen");
        Show(*screen_,
             std::make_shared<Board::NewChainScreenParams>(
                 std::move(chains), Get<ZazeZode::Game::MergeConfig>()->Get(
                                        MergeItemKeys::Station::FirstStation_1.ToString())));
        return *screen_;
    }
    void Press() {
        Click(screen_->closeButton.Get());
        Frame();
    }
    std::string Name() const { return Text(screen_->itemNameText); }

    NewChainScreen* screen_ = nullptr;
};

TEST_F(NewChainScreenTest, EachPressShowsTheNextChainAndThePressAfterTheLastCloses) {
    // The alert is given chain ids and not item keys, so each id is looked up through one of the
    // chain's items.
    const std::string dogs = ChainOf(MergeItemKeys::Item::Dog_1).Id;
    const std::string farmers = ChainOf(MergeItemKeys::Item::Farmer_1).Id;
    NewChainScreen& screen = Open({dogs, farmers});
    EXPECT_EQ(Name(), "Dog\u00A01");
    // The station, then each grade up to the first with a level: two parts, then the dog.
    EXPECT_EQ(screen.chains->Items().size(), 4u);
    // One arrow stands between each two neighbours, so four items need three.
    EXPECT_EQ(screen.chains->Arrows().size(), 3u);

    Press();
    EXPECT_EQ(Name(), "Farmer\u00A01");
    // The first press moves on to the second chain without a close request; the press after the
    // last chain makes the one expected below.
    EXPECT_EQ(Closes(screen), 0u);
    Press();
    ASSERT_EQ(Closes(screen), 1u);
    EXPECT_TRUE(screens->closed.back().second) << "closed fast";
}

TEST_F(NewChainScreenTest, AChainWithoutALevelledGradeIsSkipped) {
    auto chains = Get<ZazeZode::Game::ItemChainsConfig>();
    ZazeZode::Game::ItemChainData parts;
    parts.Id = "parts-only";
    // Both keys are parts without a level, so this chain has no grade that the alert could
    // present.
    parts.Keys = {MergeItemKeys::Item::Dog_component_1, MergeItemKeys::Item::Dog_component_2};
    chains->ItemChains.push_back(parts);
    // The config is initialised again after the chain is added, so that a lookup by id can find
    // it.
    Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> indexed = chains->Init();
    Finish(indexed);

    NewChainScreen& screen = Open({"parts-only", ChainOf(MergeItemKeys::Item::Dog_1).Id});
    EXPECT_EQ(Name(), "") << "nothing is filled for the skipped chain";
    EXPECT_TRUE(screen.chains->Items().empty());
    EXPECT_TRUE(screen.IsShowed());
    // The skipped chain still takes up one step: the alert stays open with nothing filled in, and
    // this press brings the next chain.
    Press();
    EXPECT_EQ(Name(), "Dog\u00A01");
}

TEST_F(NewChainScreenTest, StatRowsShowTheDesignFiguresAndHideWhatTheItemLacks) {
    auto buff = std::make_shared<ZazeZode::Game::DamageBuffData>();
    buff->Info = std::make_shared<ZazeZode::Game::CountBuffInfo>(10);
    // A damage buff of 10 is active before the alert opens, so a row that applied it would not
    // read "1".
    Get<Economy::BuffsManager>()->AddBuffs({buff});
    NewChainScreen& screen =
        Open({ChainOf(MergeItemKeys::Item::Dog_1).Id, ChainOf(MergeItemKeys::Item::Farmer_1).Id});
    const auto& rows = screen.chains->statItems;
    ASSERT_EQ(rows.size(), 3u);
    // The rows are held by their base type. The cast proves that the first one is the damage row
    // and gives access to its value label.
    auto* damage = dynamic_cast<Chain::DamageStatItemController*>(rows[0].Get());
    ASSERT_NE(damage, nullptr);
    EXPECT_EQ(Text(damage->valueText), "1") << "the design figure, without the buff or a sign";
    EXPECT_TRUE(rows[1]->GetNode().ActiveSelf()) << "the dog produces energy";
    EXPECT_TRUE(rows[2]->GetNode().ActiveSelf());

    Press();
    // The same three rows serve the next chain, so a row the new item has no use for must be
    // switched off and not keep the dog's figures.
    EXPECT_FALSE(rows[1]->GetNode().ActiveSelf()) << "the farmer produces none";
    EXPECT_TRUE(rows[0]->GetNode().ActiveSelf());
}

}  // namespace
}  // namespace Tarnwell::Game::UI::Tests

// The board's information screens in the running program, headless: each opened as the game
// opens it, drawn in English and in Russian, its picture kept in the screenshot folder for
// review.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/contracts/localization/ILocalizationManager.h"
#include "core/contracts/screens/IScreenSystem.h"
#include "game/board/model/items/ItemsFactory.h"
#include "game/board/model/neighbours/NewChainScreenParams.h"
#include "game/board/scene/items/BaseItemController.h"
#include "game/data/chains/ItemChainsConfig.h"
#include "game/data/keys/MergeItemKeys.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/data/merge/MergeConfig.h"
#include "game/data/stations/StationsConfig.h"
#include "game/data/upgrades/UpgradesConfig.h"
#include "game/economy/availability/AvailabilityManager.h"
#include "game/start/AppController.h"
#include "game/ui/alerts/FeedAlertScreen.h"
#include "game/ui/chain/ChainInfoScreen.h"
#include "game/ui/chain/NewChainScreen.h"
#include "game/ui/energy/DogInfoScreen.h"
#include "game/ui/energy/EnergyProductionContainer.h"
#include "game/ui/energy/EnergyProductionInfoScreen.h"
#include "game/ui/params/ChainInfoScreenParams.h"
#include "game/ui/prices/PriceController.h"
#include "game/ui/stations/BuyStationScreen.h"
#include "game/ui/stations/PageButton.h"
#include "game/ui/stations/StationsScreen.h"
#include "platform/async/Forget.h"
#include "platform/engine/SceneManager.h"
#include "platform/log/LogCapture.h"
#include "tests/app/HeadlessGame.h"
#include "tests/app/LabelFit.h"
#include "tests/support/NodePath.h"
#include "tests/support/Pixels.h"

namespace Bunker {
namespace {

using namespace ZazeZode;
using Game::MergeItemKeys;
using Game::ScreenKeys;

// A price on a button draws no box of its own: beside its picture it reads as the button
// around it, whose tint alone says whether it can be paid.
void ExpectNoBoxBehindPrices(const Platform::Image& shot, const Platform::Node& root) {
    // Inactive children may come back from this search too, so each price is asked whether it is
    // active all the way up the tree. A hidden one is not in the picture, and its corners would
    // sample pixels that belong to something else.
    for (auto* price : root.GetComponentsInChildren<Tarnwell::Game::UI::PriceController>()) {
        if (!price->GetNode().ActiveInHierarchy()) continue;
        const auto corners = price->GetNode().GetRectTransform()->GetWorldCorners();
        // World y grows upwards and image rows grow downwards, so the middle height is flipped. In
        // a picture 1000 high, corners at y 200 and 240 have their middle at 220, which is row
        // 779.
        const int y = shot.Height() - 1 - static_cast<int>((corners[0].y + corners[2].y) / 2);
        // Two pixels on one row straddle the price's left edge: with the edge at x 100 they are
        // read at 101 and 96. A box drawn behind the price would colour the first and not the
        // second.
        const Platform::Color inside = shot.PixelAt(static_cast<int>(corners[0].x) + 1, y);
        const Platform::Color outside = shot.PixelAt(static_cast<int>(corners[0].x) - 4, y);
        // A mismatch is reported without ending the loop, so one run names every price that has a
        // box. The channels are cast to int to print as numbers, since a byte would stream as a
        // character.
        EXPECT_TRUE(TestSupport::Near(inside, outside, 6))
            << TestSupport::PathOf(price->GetNode()) << ": " << int(inside.r) << ","
            << int(inside.g) << "," << int(inside.b) << " inside against " << int(outside.r) << ","
            << int(outside.g) << "," << int(outside.b) << " beside";
    }
}

// Fixture that gives each test its own running game on its own data folder, so items placed or
// features opened by one test are not there for the next.
class BoardScreensTest : public ::testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body, so the tests can resolve services
    // without asking again whether the game started.
    void SetUp() override { ASSERT_TRUE(game_.Started()); }

    // Opens the screen as its caller does, in each language, and shoots it once it stands.
    template <class TScreen>
    void ShootInBothLanguages(const Core::ScreenKey& key,
                              const std::shared_ptr<const Core::IScreenParams>& params,
                              const std::string& name) {
        auto localization = game_.Resolve<Core::ILocalizationManager>();
        auto screens = game_.Resolve<Core::IScreenSystem>();
        // A fatal assertion returns from this helper only; the calling test goes on to its next
        // statement.
        ASSERT_TRUE(localization && screens);
        for (const char* language : {"en", "ru"}) {
            SCOPED_TRACE(language);
            // The language is set before the screen is shown, so the screen is built with it
            // already in force. Russian stays set when the helper returns, and a later call starts
            // over with English.
            localization->SetLanguage(language);
            // The task is started and not awaited. It is the frames stepped below that let the
            // opening go forward, here as in the other tests.
            Platform::Forget(screens->ShowScreen(key, false, params));
            ASSERT_TRUE(game_.StepUntil([&] { return game_.Current<TScreen>() != nullptr; }));
            // Being the current screen is not yet being settled, so more frames run before the
            // picture is taken.
            game_.Frames(30);
            game_.Shot(name + "_" + language);
            // The screen is looked up again after those frames instead of being kept from the
            // wait, as its node is about to be read.
            auto* screen = game_.Current<TScreen>();
            ASSERT_NE(screen, nullptr);
            // Comparing with an empty list, not just testing for emptiness, makes a failure print
            // the labels that are cramped.
            EXPECT_EQ(CrampedLabels(screen->GetNode()), std::vector<std::string>{});
            // The wait for the screen to be gone matters: if it were still current, the next
            // language's wait would end at once on the old screen, with the old texts.
            Platform::Forget(screens->CloseScreen(key, true));
            ASSERT_TRUE(game_.StepUntil([&] { return game_.Current<TScreen>() == nullptr; }));
        }
    }

    // The order of these three members counts. The log capture is built first and destroyed last,
    // so it is there for the game's whole life, and the folder must exist before the game takes
    // its path and must outlast it.
    Platform::LogCapture log_;
    TestSupport::TempDir data_;
    HeadlessGame game_{data_.Path()};
};

TEST_F(BoardScreensTest, TheChainInfoScreenDraws) {
    ShootInBothLanguages<Tarnwell::Game::UI::Chain::ChainInfoScreen>(
        ScreenKeys::AlertOrder::ChainInfo,
        std::make_shared<Tarnwell::Game::UI::ChainInfoScreenParams>(MergeItemKeys::Item::Dog_2),
        "chain_info");
    // The capture is older than the game, so this covers the start and both languages: an error
    // logged at any point fails the test even when the screen drew well.
    EXPECT_EQ(log_.Texts(Platform::LogLevel::Error), std::vector<std::string>{});
}

TEST_F(BoardScreensTest, TheNewChainAlertDraws) {
    auto chains = game_.Resolve<Game::ItemChainsConfig>();
    auto merge = game_.Resolve<Game::MergeConfig>();
    ASSERT_TRUE(chains && merge);
    // The chain is found through one of its items, but the screen's params take the chain's own
    // id.
    const Game::ItemChainData* dogs = chains->GetItemChain(MergeItemKeys::Item::Dog_1);
    ASSERT_NE(dogs, nullptr);
    ShootInBothLanguages<Tarnwell::Game::UI::Chain::NewChainScreen>(
        ScreenKeys::AlertOrder::NewChain,
        std::make_shared<Tarnwell::Game::Board::NewChainScreenParams>(
            std::vector<std::string>{dogs->Id},
            merge->Get(MergeItemKeys::Station::FirstStation_1.ToString())),
        "new_chain");
    EXPECT_EQ(log_.Texts(Platform::LogLevel::Error), std::vector<std::string>{});
}

TEST_F(BoardScreensTest, TheFeedAlertDrawsForTheStationOnTheBoard) {
    auto scenes = game_.Resolve<Platform::SceneManager>();
    ASSERT_TRUE(scenes);
    Platform::Scene* board =
        scenes->FindSceneByBuildIndex(Tarnwell::AppController::GameSceneBuildIndex);
    ASSERT_NE(board, nullptr);
    // Item views appear some frames after the start, so the board is stepped until it has one;
    // without this the lookup below could give null.
    ASSERT_TRUE(game_.StepUntil([&] {
        return board->FindFirstOfType<Tarnwell::Game::Board::BaseItemController>() != nullptr;
    }));
    auto* station = board->FindFirstOfType<Tarnwell::Game::Board::BaseItemController>();
    // The params are given the live view and not a key, so the test leaves the board alone until
    // both showings are over.
    ShootInBothLanguages<Tarnwell::Game::UI::Alerts::FeedAlertScreen>(
        ScreenKeys::AlertOrder::FeedAlert,
        std::make_shared<Tarnwell::Game::Board::FeedItemParams>(station), "feed_alert");
    EXPECT_EQ(log_.Texts(Platform::LogLevel::Error), std::vector<std::string>{});
}

TEST_F(BoardScreensTest, TheEnergyProductionAndDogInfoScreensDraw) {
    auto factory = game_.Resolve<Tarnwell::Game::Board::ItemsFactory>();
    ASSERT_TRUE(factory);
    // The dogs give the screens producers to show. With no slot named, the factory has to find
    // room itself, and a refusal ends the test here.
    for (const auto* dog : {&MergeItemKeys::Item::Dog_1, &MergeItemKeys::Item::Dog_2}) {
        ASSERT_TRUE(factory->CreateItem(dog->ToString(), std::nullopt, std::nullopt, nullptr));
    }
    ShootInBothLanguages<Tarnwell::Game::UI::Energy::EnergyProductionInfoScreen>(
        ScreenKeys::AlertOrder::EnergyProduction, nullptr, "energy_production");
    // The helper has waited for the first screen to close, so the two never overlap, and the dogs
    // placed above are still on the board.
    ShootInBothLanguages<Tarnwell::Game::UI::Energy::DogInfoScreen>(ScreenKeys::AlertOrder::DogInfo,
                                                                    nullptr, "dog_info");
    EXPECT_EQ(log_.Texts(Platform::LogLevel::Error), std::vector<std::string>{});
}

// A full board of producers shows every head, each near the bunker's mark in size, all of
// them inside the section's producers box.
TEST_F(BoardScreensTest, ProducerHeadsAreLargeAndStayInTheirBox) {
    using Tarnwell::Game::UI::Energy::EnergyProductionContainer;
    using Tarnwell::Game::UI::Energy::EnergyProductionInfoScreen;
    auto factory = game_.Resolve<Tarnwell::Game::Board::ItemsFactory>();
    auto screens = game_.Resolve<Core::IScreenSystem>();
    ASSERT_TRUE(factory && screens);
    int dogs = 0;
    // Stops at twelve or at the factory's first refusal, counting only dogs really placed: with
    // room for eleven, the twelfth call fails and the count stays 11.
    while (dogs < 12 && factory->CreateItem(MergeItemKeys::Item::Dog_1.ToString(), std::nullopt,
                                            std::nullopt, nullptr)) {
        ++dogs;
    }
    ASSERT_GE(dogs, 10) << "the board holds most of a section's heads";
    Platform::Forget(screens->ShowScreen(ScreenKeys::AlertOrder::EnergyProduction, true));
    ASSERT_TRUE(
        game_.StepUntil([&] { return game_.Current<EnergyProductionInfoScreen>() != nullptr; }));
    game_.Frames(30);
    game_.Shot("energy_production_full");
    const EnergyProductionContainer* green = nullptr;
    for (auto* section : game_.Current<EnergyProductionInfoScreen>()
                             ->GetNode()
                             .GetComponentsInChildren<EnergyProductionContainer>()) {
        // The section is known by its number of heads. As at least ten dogs were placed, a section
        // without heads cannot match.
        if (section->Heads().size() == static_cast<std::size_t>(dogs)) green = section;
    }
    ASSERT_NE(green, nullptr) << "one section shows a head for every dog";
    ASSERT_TRUE(green->bunkerItem.Get() != nullptr && green->bunkerItem.Get()->ActiveInHierarchy());
    // The mark keeps its picture's square inside whatever box the row gives it.
    const auto mark = green->bunkerItem.Get()->GetRectTransform()->GetWorldCorners();
    // The shorter side is the picture's size: a mark box of 120 by 80 gives 80, and each head must
    // then be at least 56 high.
    const float markSide = std::min(mark[2].x - mark[0].x, mark[2].y - mark[0].y);
    // The mark's parent is taken as the producers box, and the heads are held to its edges; a head
    // flush with an edge still passes.
    const auto box = green->bunkerItem.Get()->Parent()->GetRectTransform()->GetWorldCorners();
    for (const auto* head : green->Heads()) {
        const auto corners = head->GetNode().GetRectTransform()->GetWorldCorners();
        EXPECT_GE(corners[2].y - corners[0].y, 0.7f * markSide);
        EXPECT_TRUE(corners[0].x >= box[0].x && corners[0].y >= box[0].y &&
                    corners[2].x <= box[2].x && corners[2].y <= box[2].y)
            << "a head at " << corners[0].x << "," << corners[0].y << " leaves its box";
    }
}

// A closed energy's section shows only what opens it: nothing of its empty picture, bar or
// producers shows through its lock's panel.
TEST_F(BoardScreensTest, AClosedEnergyShowsNothingThroughItsLock) {
    using Tarnwell::Game::UI::Energy::EnergyProductionContainer;
    auto screens = game_.Resolve<Core::IScreenSystem>();
    ASSERT_TRUE(screens);
    Platform::Forget(screens->ShowScreen(ScreenKeys::AlertOrder::EnergyProduction, true));
    using Tarnwell::Game::UI::Energy::EnergyProductionInfoScreen;
    ASSERT_TRUE(
        game_.StepUntil([&] { return game_.Current<EnergyProductionInfoScreen>() != nullptr; }));
    game_.Frames(30);
    const Platform::Image shot = game_.Shot("energy_production_closed");
    int closed = 0;
    for (EnergyProductionContainer* section :
         game_.Current<EnergyProductionInfoScreen>()
             ->GetNode()
             .GetComponentsInChildren<EnergyProductionContainer>()) {
        auto* lock = section->lockedState.Get();
        // A section with no lock, or with its lock hidden, is open and has nothing to prove here.
        if (lock == nullptr || !lock->GetNode().ActiveInHierarchy()) continue;
        ++closed;
        // The picture's corner of the section, clear of the lock's own picture and text, reads
        // as the panel beside it.
        const auto corners = section->icon->GetNode().GetRectTransform()->GetWorldCorners();
        // The upper edge becomes an image row: in a picture 1000 high, an edge at y 900 is row
        // 100.
        const int top = shot.Height() - static_cast<int>(corners[2].y);
        const Platform::RectF box{corners[0].x, static_cast<float>(top),
                                  corners[2].x - corners[0].x, corners[2].y - corners[0].y};
        // The reference colour is read from the picture itself, six pixels right of the icon's box
        // at half its height, so the test does not depend on the panel's exact colour.
        const Platform::Color beside = shot.PixelAt(static_cast<int>(corners[2].x) + 6,
                                                    top + static_cast<int>(box.height / 2));
        // A tolerance of 255 takes in every pixel, so the second count is the size of the box as
        // the counter sees it. Equal counts mean the whole box is within 2 of the panel: for 40 by
        // 40 pixels, 1600 on both sides.
        EXPECT_EQ(TestSupport::CountNear(shot, box, beside, 2),
                  TestSupport::CountNear(shot, box, beside, 255))
            << section->GetNode().Name();
    }
    // Without this the test would pass with no section checked, had every lock been missing or
    // hidden.
    EXPECT_GT(closed, 0) << "a new game has energies still closed";
}

// Each of the stations screen's pages, and the buy alert of the second station.
TEST_F(BoardScreensTest, TheStationsPagesAndTheBuyAlertDraw) {
    using Tarnwell::Game::UI::Stations::PageButton;
    using Tarnwell::Game::UI::Stations::StationsScreen;
    auto localization = game_.Resolve<Core::ILocalizationManager>();
    auto screens = game_.Resolve<Core::IScreenSystem>();
    auto availability = game_.Resolve<Tarnwell::Game::Economy::AvailabilityManager>();
    auto stations = game_.Resolve<Game::StationsConfig>();
    auto upgrades = game_.Resolve<Game::UpgradesConfig>();
    ASSERT_TRUE(localization && screens && availability && stations && upgrades);
    // The second station is read by index, both in the loop below and for the buy alert at the
    // end.
    ASSERT_TRUE(stations->Stations.size() > 1);
    // Open the look of what a player has reached: two stations, a storage and a tier.
    for (std::size_t i = 0; i < 2; ++i) {
        availability->OpenFeature(stations->Stations[i].OpenConditionComponent->OpenConditionKey);
    }
    availability->OpenFeature(upgrades->StorageUpgrades.front()->FeatureKey);
    availability->OpenFeature(upgrades->UpgradesTiers.front().FeatureKey);
    // The shared helper opens, shoots and closes in one go; here the tabs have to be clicked in
    // between, so the loop is written out.
    for (const char* language : {"en", "ru"}) {
        SCOPED_TRACE(language);
        localization->SetLanguage(language);
        const Core::ScreenKey key = ScreenKeys::MainOrder::Stations;
        Platform::Forget(screens->ShowScreen(key, false, nullptr));
        ASSERT_TRUE(game_.StepUntil([&] { return game_.Current<StationsScreen>() != nullptr; }));
        game_.Frames(30);
        ExpectNoBoxBehindPrices(game_.Shot(std::string("stations_") + language),
                                game_.Current<StationsScreen>()->GetNode());
        HeadlessGame::ExpectTextsFit(game_.Current<StationsScreen>()->GetNode(), "stations");
        // The tabs belong to this opening of the screen, so they are gathered anew for each
        // language.
        auto tabs =
            game_.Current<StationsScreen>()->GetNode().GetComponentsInChildren<PageButton>();
        // Fatal because the picture names below count on three pages: stations first, then
        // storages, then upgrades.
        ASSERT_EQ(tabs.size(), 3u);
        // Starts at 1, as the first page was already shot when the screen opened.
        for (std::size_t page = 1; page < tabs.size(); ++page) {
            tabs[page]->Button()->SimulateClick();
            game_.Frames(30);
            EXPECT_TRUE(tabs[page]->IsActive());
            HeadlessGame::ExpectTextsFit(game_.Current<StationsScreen>()->GetNode(),
                                         "page " + std::to_string(page));
            ExpectNoBoxBehindPrices(
                game_.Shot(std::string(page == 1 ? "storages_" : "upgrades_") + language),
                game_.Current<StationsScreen>()->GetNode());
        }
        Platform::Forget(screens->CloseScreen(key, true));
        ASSERT_TRUE(game_.StepUntil([&] { return game_.Current<StationsScreen>() == nullptr; }));
    }
    // Runs once the stations screen has closed, for the second station, whose opening condition
    // was met above.
    ShootInBothLanguages<Tarnwell::Game::UI::Stations::BuyStationScreen>(
        ScreenKeys::AlertOrder::BuyStationAlert,
        std::make_shared<Tarnwell::Game::UI::Stations::BuyStationScreenParams>(
            stations->Stations[1]),
        "buy_station");
    EXPECT_EQ(log_.Texts(Platform::LogLevel::Error), std::vector<std::string>{});
}

}  // namespace
}  // namespace Bunker

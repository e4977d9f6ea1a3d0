// The board's information screens in the running program, headless: each opened as the game
// opens it, drawn in English and in Russian, its picture kept in the screenshot folder for
// review.
#include <gtest/gtest.h>

#include <memory>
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
#include "game/ui/energy/EnergyProductionInfoScreen.h"
#include "game/ui/params/ChainInfoScreenParams.h"
#include "game/ui/stations/BuyStationScreen.h"
#include "game/ui/stations/PageButton.h"
#include "game/ui/stations/StationsScreen.h"
#include "platform/async/Forget.h"
#include "platform/engine/SceneManager.h"
#include "platform/log/LogCapture.h"
#include "tests/app/HeadlessGame.h"
#include "tests/app/LabelFit.h"

namespace Bunker {
namespace {

using namespace ZazeZode;
using Game::MergeItemKeys;
using Game::ScreenKeys;

class BoardScreensTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(game_.Started()); }

    // Opens the screen as its caller does, in each language, and shoots it once it stands.
    template <class TScreen>
    void ShootInBothLanguages(const Core::ScreenKey& key,
                              const std::shared_ptr<const Core::IScreenParams>& params,
                              const std::string& name) {
        auto localization = game_.Resolve<Core::ILocalizationManager>();
        auto screens = game_.Resolve<Core::IScreenSystem>();
        ASSERT_TRUE(localization && screens);
        for (const char* language : {"en", "ru"}) {
            SCOPED_TRACE(language);
            localization->SetLanguage(language);
            Platform::Forget(screens->ShowScreen(key, false, params));
            ASSERT_TRUE(game_.StepUntil([&] { return game_.Current<TScreen>() != nullptr; }));
            game_.Frames(30);
            game_.Shot(name + "_" + language);
            auto* screen = game_.Current<TScreen>();
            ASSERT_NE(screen, nullptr);
            Platform::Forget(screens->CloseScreen(key, true));
            ASSERT_TRUE(game_.StepUntil([&] { return game_.Current<TScreen>() == nullptr; }));
        }
    }

    Platform::LogCapture log_;
    TestSupport::TempDir data_;
    HeadlessGame game_{data_.Path()};
};

TEST_F(BoardScreensTest, TheChainInfoScreenDraws) {
    ShootInBothLanguages<Tarnwell::Game::UI::Chain::ChainInfoScreen>(
        ScreenKeys::AlertOrder::ChainInfo,
        std::make_shared<Tarnwell::Game::UI::ChainInfoScreenParams>(MergeItemKeys::Item::Dog_2),
        "chain_info");
    EXPECT_EQ(log_.Texts(Platform::LogLevel::Error), std::vector<std::string>{});
}

TEST_F(BoardScreensTest, TheNewChainAlertDraws) {
    auto chains = game_.Resolve<Game::ItemChainsConfig>();
    auto merge = game_.Resolve<Game::MergeConfig>();
    ASSERT_TRUE(chains && merge);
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
    ASSERT_TRUE(game_.StepUntil([&] {
        return board->FindFirstOfType<Tarnwell::Game::Board::BaseItemController>() != nullptr;
    }));
    auto* station = board->FindFirstOfType<Tarnwell::Game::Board::BaseItemController>();
    ShootInBothLanguages<Tarnwell::Game::UI::Alerts::FeedAlertScreen>(
        ScreenKeys::AlertOrder::FeedAlert,
        std::make_shared<Tarnwell::Game::Board::FeedItemParams>(station), "feed_alert");
    EXPECT_EQ(log_.Texts(Platform::LogLevel::Error), std::vector<std::string>{});
}

TEST_F(BoardScreensTest, TheEnergyProductionAndDogInfoScreensDraw) {
    auto factory = game_.Resolve<Tarnwell::Game::Board::ItemsFactory>();
    ASSERT_TRUE(factory);
    for (const auto* dog : {&MergeItemKeys::Item::Dog_1, &MergeItemKeys::Item::Dog_2}) {
        ASSERT_TRUE(factory->CreateItem(dog->ToString(), std::nullopt, std::nullopt, nullptr));
    }
    ShootInBothLanguages<Tarnwell::Game::UI::Energy::EnergyProductionInfoScreen>(
        ScreenKeys::AlertOrder::EnergyProduction, nullptr, "energy_production");
    ShootInBothLanguages<Tarnwell::Game::UI::Energy::DogInfoScreen>(ScreenKeys::AlertOrder::DogInfo,
                                                                    nullptr, "dog_info");
    EXPECT_EQ(log_.Texts(Platform::LogLevel::Error), std::vector<std::string>{});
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
    ASSERT_TRUE(stations->Stations.size() > 1);
    // Open the look of what a player has reached: two stations, a storage and a tier.
    for (std::size_t i = 0; i < 2; ++i) {
        availability->OpenFeature(stations->Stations[i].OpenConditionComponent->OpenConditionKey);
    }
    availability->OpenFeature(upgrades->StorageUpgrades.front()->FeatureKey);
    availability->OpenFeature(upgrades->UpgradesTiers.front().FeatureKey);
    for (const char* language : {"en", "ru"}) {
        SCOPED_TRACE(language);
        localization->SetLanguage(language);
        const Core::ScreenKey key = ScreenKeys::MainOrder::Stations;
        Platform::Forget(screens->ShowScreen(key, false, nullptr));
        ASSERT_TRUE(game_.StepUntil([&] { return game_.Current<StationsScreen>() != nullptr; }));
        game_.Frames(30);
        game_.Shot(std::string("stations_") + language);
        auto tabs =
            game_.Current<StationsScreen>()->GetNode().GetComponentsInChildren<PageButton>();
        ASSERT_EQ(tabs.size(), 3u);
        for (std::size_t page = 1; page < tabs.size(); ++page) {
            tabs[page]->Button()->SimulateClick();
            game_.Frames(30);
            EXPECT_TRUE(tabs[page]->IsActive());
            EXPECT_EQ(OverflowingLabels(game_.Current<StationsScreen>()->GetNode()),
                      std::vector<std::string>{})
                << "page " << page;
            game_.Shot(std::string(page == 1 ? "storages_" : "upgrades_") + language);
        }
        Platform::Forget(screens->CloseScreen(key, true));
        ASSERT_TRUE(game_.StepUntil([&] { return game_.Current<StationsScreen>() == nullptr; }));
    }
    ShootInBothLanguages<Tarnwell::Game::UI::Stations::BuyStationScreen>(
        ScreenKeys::AlertOrder::BuyStationAlert,
        std::make_shared<Tarnwell::Game::UI::Stations::BuyStationScreenParams>(
            stations->Stations[1]),
        "buy_station");
    EXPECT_EQ(log_.Texts(Platform::LogLevel::Error), std::vector<std::string>{});
}

}  // namespace
}  // namespace Bunker

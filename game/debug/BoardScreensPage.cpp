/*
 * Adds one button per information screen and, on a press, gathers what that screen needs and hands
 * it to the screen system. The dependencies are all optional, so a press first checks the ones it
 * cannot do without and quietly does nothing when one is missing. Configs and managers are read at
 * the press, not when the page is built, so a screen reflects the state of that moment. The tasks
 * that show the screens are dropped with Forget, so a press does not wait for its screen.
 */
#include "game/debug/BoardScreensPage.h"

#include <vector>

#include "debug/sheet/DebugText.h"
#include "game/board/model/neighbours/NewChainScreenParams.h"
#include "game/board/scene/bunker/FeedItemParams.h"
#include "game/board/scene/items/BaseItemController.h"
#include "game/data/keys/MergeItemKeys.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/start/AppController.h"
#include "game/ui/params/ChainInfoScreenParams.h"
#include "game/ui/stations/BuyStationScreenParams.h"
#include "platform/async/Forget.h"

namespace Tarnwell::Debug {

using ZazeZode::Modules::Debug::DebugText;

using ZazeZode::Game::MergeItemKeys;
using ZazeZode::Game::ScreenKeys;

void BoardScreensPage::Inject(Platform::IObjectResolver& resolver) {
    BaseDebugPage::Inject(resolver);
    screens_ = resolver.ResolveOptional<ZazeZode::Core::IScreenSystem>();
    chains_ = resolver.ResolveOptional<ZazeZode::Game::ItemChainsConfig>();
    merge_ = resolver.ResolveOptional<ZazeZode::Game::MergeConfig>();
    stations_ = resolver.ResolveOptional<ZazeZode::Game::StationsConfig>();
    openedChains_ = resolver.ResolveOptional<Game::Board::OpenedStationChainsManager>();
    scenes_ = resolver.ResolveOptional<Platform::SceneManager>();
}

Platform::Task<> BoardScreensPage::Initialize() {
    // The button callbacks capture this page, so they must not be called once it is gone.
    AddActionButton(DebugText("Debug/ITEM_CHAIN"), [this] { ShowChainInfo(); });
    AddActionButton(DebugText("Debug/NEW_CHAINS"), [this] { ShowNewChains(); });
    AddActionButton(DebugText("Debug/FEED_ITEM"), [this] { ShowFeedAlert(); });
    AddActionButton(DebugText("Debug/ENERGY_PRODUCTION"),
                    [this] { Show(ScreenKeys::AlertOrder::EnergyProduction); });
    AddActionButton(DebugText("Debug/DOG"), [this] { Show(ScreenKeys::AlertOrder::DogInfo); });
    AddActionButton(DebugText("Debug/STATIONS"), [this] { Show(ScreenKeys::MainOrder::Stations); });
    AddActionButton(DebugText("Debug/BUY_STATION"), [this] { ShowBuyStation(); });
    co_return;
}

void BoardScreensPage::Show(const ZazeZode::Core::ScreenKey& key) {
    // For screens that take no parameters, hence the null; the others build their own and call the
    // screen system themselves.
    if (screens_) Platform::Forget(screens_->ShowScreen(key, false, nullptr));
}

void BoardScreensPage::ShowBuyStation() {
    // Index 1 is read below, so at least two stations are needed; with one or none the press does
    // nothing.
    if (!screens_ || !stations_ || stations_->Stations.size() < 2) return;
    Platform::Forget(screens_->ShowScreen(
        ScreenKeys::AlertOrder::BuyStationAlert, false,
        std::make_shared<Game::UI::Stations::BuyStationScreenParams>(stations_->Stations[1])));
}

void BoardScreensPage::ShowChainInfo() {
    if (!screens_) return;
    Platform::Forget(screens_->ShowScreen(
        ScreenKeys::AlertOrder::ChainInfo, false,
        std::make_shared<Game::UI::ChainInfoScreenParams>(MergeItemKeys::Item::Dog_2)));
}

void BoardScreensPage::ShowNewChains() {
    if (!screens_ || !chains_ || !openedChains_) return;
    std::vector<std::string> opened;
    // The ids keep the config's order. When no chain is open the list stays empty and the alert is
    // still shown.
    for (const ZazeZode::Game::ItemChainData& chain : chains_->ItemChains) {
        if (openedChains_->IsOpenedChain(chain.Id)) opened.push_back(chain.Id);
    }
    // The station is an extra: without the merge config it is null, and the alert opens with the
    // chains alone.
    const ZazeZode::Game::MergeItemData* station =
        merge_ ? merge_->Find(MergeItemKeys::Station::FirstStation_1.ToString()) : nullptr;
    Platform::Forget(
        screens_->ShowScreen(ScreenKeys::AlertOrder::NewChain, false,
                             std::make_shared<Game::Board::NewChainScreenParams>(opened, station)));
}

void BoardScreensPage::ShowFeedAlert() {
    // Locking holds the scene manager for the rest of the call, so it cannot go away during the
    // search. An expired pointer, or one that was never filled, gives null.
    const std::shared_ptr<Platform::SceneManager> scenes = scenes_.lock();
    if (!screens_ || !scenes) return;
    Platform::Scene* board = scenes->FindSceneByBuildIndex(AppController::GameSceneBuildIndex);
    auto* item = board ? board->FindFirstOfType<Game::Board::BaseItemController>() : nullptr;
    // Reached with null both when the board's scene is not found and when it holds no item; the
    // alert is about an item, so neither case opens it.
    if (item == nullptr) return;
    Platform::Forget(screens_->ShowScreen(ScreenKeys::AlertOrder::FeedAlert, false,
                                          std::make_shared<Game::Board::FeedItemParams>(item)));
}

}  // namespace Tarnwell::Debug

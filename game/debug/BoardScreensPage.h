#pragma once

#include <memory>
#include <string>

#include "core/contracts/screens/IScreenSystem.h"
#include "debug/sheet/BaseDebugPage.h"
#include "debug/sheet/DebugText.h"
#include "game/board/model/stations/OpenedStationChainsManager.h"
#include "game/data/chains/ItemChainsConfig.h"
#include "game/data/merge/MergeConfig.h"
#include "game/data/stations/StationsConfig.h"
#include "platform/engine/SceneManager.h"

namespace Tarnwell::Debug {

// Opens the board's information screens whose callers the game does not show yet: the chain
// info of a dog, the alert of every opened chain, the feed alert of the first item on the
// board, the energy production and the dog's information.
class BoardScreensPage final : public ZazeZode::Modules::Debug::BaseDebugPage {
public:
    static constexpr const char* TitleString = "Debug/BOARD_SCREENS";

    std::string Title() const override { return ZazeZode::Modules::Debug::DebugText(TitleString); }
    void Inject(Platform::IObjectResolver& resolver) override;
    Platform::Task<> Initialize() override;

    void ShowChainInfo();
    void ShowNewChains();
    void ShowFeedAlert();
    // The buy alert of the second station, the first one a player buys.
    void ShowBuyStation();
    void Show(const ZazeZode::Core::ScreenKey& key);

private:
    std::shared_ptr<ZazeZode::Core::IScreenSystem> screens_;
    std::shared_ptr<const ZazeZode::Game::ItemChainsConfig> chains_;
    std::shared_ptr<const ZazeZode::Game::MergeConfig> merge_;
    std::shared_ptr<const ZazeZode::Game::StationsConfig> stations_;
    std::shared_ptr<Game::Board::OpenedStationChainsManager> openedChains_;
    // Weak: the scenes hold the debug menu's sheet, which holds this page.
    std::weak_ptr<Platform::SceneManager> scenes_;
};

}  // namespace Tarnwell::Debug

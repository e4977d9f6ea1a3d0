#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/contracts/app/IManager.h"
#include "core/contracts/screens/IScreenSystem.h"
#include "game/board/model/stations/IOpenedStationChainsManager.h"
#include "game/board/model/stations/OpenedStationChainsState.h"
#include "game/data/chains/ItemChainsConfig.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/di/IObjectResolver.h"
#include "platform/di/Lazy.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Board {

// The chains whose items the player's stations produce. A new station records the chains of
// its spawn pool; from the player's second chain on, the new ones are presented in the
// new-chain alert once the player is back on the main screen.
class OpenedStationChainsManager final : public ZazeZode::Core::IManager,
                                         public IOpenedStationChainsManager {
    BUNKER_TYPE("Tarnwell.Game.Board", OpenedStationChainsManager, "Tarnwell.Game")

public:
    // The state and the chains config; the screen system at the first alert.
    explicit OpenedStationChainsManager(Platform::IObjectResolver& resolver);
    // A waiting alert is dropped.
    ~OpenedStationChainsManager() override;

    const IdSet& OpenedStationItemsChains() const { return state_->OpenedStationItemsChains(); }

    bool IsOpenedChain(std::string_view chainId) const;
    void OpenChain(const std::string& chainId);
    // A station kind with a spawn pool.
    bool CheckSpawnedItem(const ZazeZode::Game::MergeItemData& itemData) const;
    // Opens the not yet opened chains of the item kinds a station's random spawn pool names.
    void TryOpenChain(const ZazeZode::Game::MergeItemData& itemData) override;
    // Records the chains at once; the alert, when due, follows once the main screen is the
    // current screen.
    void OpenChains(const std::vector<std::string>& chainIds,
                    const ZazeZode::Game::MergeItemData& parent);

private:
    Platform::Task<> ShowWhenOnMainScreen(std::vector<std::string> chains,
                                          const ZazeZode::Game::MergeItemData* parent);

    std::shared_ptr<OpenedStationChainsState> state_;
    std::shared_ptr<const ZazeZode::Game::ItemChainsConfig> chainsConfig_;
    Platform::Lazy<ZazeZode::Core::IScreenSystem> screenSystem_;
    Platform::CancellationTokenSource alive_;
};

}  // namespace Tarnwell::Game::Board

#pragma once

#include <memory>

#include "game/board/model/items/ItemStorageService.h"
#include "game/data/chains/ItemChainsConfig.h"
#include "game/data/tutorial/HaveItemByChainTutorialConditionData.h"
#include "platform/types/TypeName.h"
#include "tutorial/engine/BaseTutorialCondition.h"

namespace Tarnwell::UI::MainOrder::Main::Tutorial {

// Holds while the board has an item of any grade of the chain; a chain that the design data
// does not have never holds.
class HaveItemByChainTutorialCondition final
    : public ZazeZode::Modules::Tutorial::BaseTutorialCondition<
          HaveItemByChainTutorialConditionData> {
    BUNKER_TYPE("Tarnwell.UI.MainOrder.Main.Tutorial", HaveItemByChainTutorialCondition, "Tarnwell")

public:
    void Inject(Platform::IObjectResolver& resolver) override {
        itemChainsConfig_ = resolver.Resolve<ZazeZode::Game::ItemChainsConfig>();
        itemStorageService_ = resolver.Resolve<Game::Board::ItemStorageService>();
    }

protected:
    bool CheckCondition(const HaveItemByChainTutorialConditionData& data) const override;

private:
    std::shared_ptr<const ZazeZode::Game::ItemChainsConfig> itemChainsConfig_;
    std::shared_ptr<const Game::Board::ItemStorageService> itemStorageService_;
};

}  // namespace Tarnwell::UI::MainOrder::Main::Tutorial

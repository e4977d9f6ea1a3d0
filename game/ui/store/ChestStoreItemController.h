#pragma once

#include "game/ui/store/StoreItemController.h"

namespace Tarnwell::Game::UI {

// A chest card: taking it marks the chest taken, opens the chest and shows what it gave on the
// chest screen.
class ChestStoreItemController final : public StoreItemController {
    BUNKER_TYPE("Tarnwell.Game.UI", ChestStoreItemController, "Tarnwell")

public:
    void OnTakeClick(bool takeReward) override;
    void OnInfoClick() override {}

private:
    Platform::Task<> OpenChest(
        std::shared_ptr<ZazeZode::Adapters::Modules::Economy::IReward> chest);
};

}  // namespace Tarnwell::Game::UI

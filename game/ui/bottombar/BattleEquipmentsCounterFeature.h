#pragma once

#include <memory>

#include "core/contracts/currency/ICurrencyManager.h"
#include "core/contracts/economy/IPricesManager.h"
#include "game/battle/model/tool/GenerationToolManager.h"
#include "game/battle/model/tool/UpgradeGenerationManager.h"
#include "game/economy/availability/AvailabilityManager.h"
#include "game/ui/bottombar/BaseBottomBarFeature.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::UI::BottomBar {

// Lit once the adventure is open and the summon tool's upgrade can be paid and started, or a
// rocket waits to be spent.
class BattleEquipmentsCounterFeature final : public BaseBottomBarFeature {
    BUNKER_TYPE("Tarnwell.UI.BottomBar", BattleEquipmentsCounterFeature, "Tarnwell.Game")

public:
    void Inject(Platform::IObjectResolver& resolver) override;
    void Init(const ZazeZode::Core::ScreenKey& currentScreen) override;
    void UpdateCounter();

private:
    std::shared_ptr<Game::Economy::AvailabilityManager> availabilityManager_;
    std::shared_ptr<ZazeZode::Adapters::Modules::Economy::IPricesManager> pricesManager_;
    std::shared_ptr<ZazeZode::Core::ICurrencyManager> currencyManager_;
    std::shared_ptr<Game::Managers::Battle::UpgradeGenerationManager> upgradeGeneration_;
    std::shared_ptr<Game::Managers::Battle::GenerationToolManager> generationTool_;
};

}  // namespace Tarnwell::UI::BottomBar

/*
 * Registers the reward views and counters as components and the view adapters with
 * EconomyViewFactory. The two belong together at run time: a RewardController made as a component
 * asks that factory for the adapter of its reward.
 */
#include "game/ui/rewards/RewardsRegistration.h"

#include "game/ui/prices/EconomyViewFactory.h"
#include "game/ui/rewards/ChestViewAdapter.h"
#include "game/ui/rewards/CurrenciesContainer.h"
#include "game/ui/rewards/CurrencyItem.h"
#include "game/ui/rewards/CurrencyViewAdapter.h"
#include "game/ui/rewards/FieldRewardViewAdapter.h"
#include "game/ui/rewards/PeaceEquipmentRewardController.h"
#include "game/ui/rewards/RewardController.h"
#include "game/ui/rewards/UpgradeGenerationCounter.h"
#include "game/ui/rewards/UpgradePeaceEquipmentCounter.h"

namespace Tarnwell::Game::UI {

void RewardsRegistration::Register(ZazeZode::Core::Registry& registry) {
    registry.Component<RewardController>()
        .Component<PeaceEquipmentRewardController>()
        .Component<CurrencyItem>()
        .Component<CurrenciesContainer>()
        .Component<UpgradeGenerationCounter>()
        .Component<UpgradePeaceEquipmentCounter>();

    // These go to the factory instead of the registry because RewardController::InitByReward
    // obtains its adapters through EconomyViewFactory::Get.
    EconomyViewFactory::Register<CurrencyViewAdapter>();
    EconomyViewFactory::Register<ChestViewAdapter>();
    EconomyViewFactory::Register<FieldRewardViewAdapter>();
}

}  // namespace Tarnwell::Game::UI

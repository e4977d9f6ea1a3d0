/*
 * Makes the price widgets and reward adapters known at start-up. The widgets go into the registry
 * passed in, while the adapters go to EconomyViewFactory, the same factory that PriceController
 * asks for an adapter in its Init. Registration therefore has to come before the first price is
 * shown.
 */
#include "game/ui/prices/PricesRegistration.h"

#include "game/ui/prices/BoostRewardViewAdapter.h"
#include "game/ui/prices/CurrencyAmountButton.h"
#include "game/ui/prices/EconomyViewFactory.h"
#include "game/ui/prices/EnergyRewardViewAdapter.h"
#include "game/ui/prices/FieldItemRewardViewAdapter.h"
#include "game/ui/prices/KrakenScoreRewardViewAdapter.h"
#include "game/ui/prices/OpenConditionRewardViewAdapter.h"
#include "game/ui/prices/PeaceEquipmentRewardViewAdapter.h"
#include "game/ui/prices/PriceButton.h"
#include "game/ui/prices/PriceController.h"
#include "game/ui/prices/ProButton.h"
#include "game/ui/prices/RealPriceButton.h"
#include "game/ui/prices/UpgradeStorageRewardViewAdapter.h"

namespace Tarnwell::Game::UI {

void PricesRegistration::Register(ZazeZode::Core::Registry& registry) {
    registry.Component<PriceController>()
        .Component<PriceButton>()
        .Component<CurrencyAmountButton>()
        .Component<ProButton>()
        .Component<RealPriceButton>();

    // These calls name just the adapter type and use no registry, so they do not depend on the
    // argument. A new adapter for a reward kind needs its own line here and its header above.
    EconomyViewFactory::Register<BoostRewardViewAdapter>();
    EconomyViewFactory::Register<EnergyRewardViewAdapter>();
    EconomyViewFactory::Register<FieldItemRewardViewAdapter>();
    EconomyViewFactory::Register<KrakenScoreRewardViewAdapter>();
    EconomyViewFactory::Register<OpenConditionRewardViewAdapter>();
    EconomyViewFactory::Register<PeaceEquipmentRewardViewAdapter>();
    EconomyViewFactory::Register<UpgradeStorageRewardViewAdapter>();
}

}  // namespace Tarnwell::Game::UI

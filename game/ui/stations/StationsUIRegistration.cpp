/*
 * Makes the components of the stations interface known to the registry and binds two screen keys
 * to their prefabs. StationsScreen goes into the main order and the buy alert into the alert
 * order, so the alert has a key of its own that StationItem uses to open it.
 */
#include "game/ui/stations/StationsUIRegistration.h"

#include "game/data/keys/GameOrderKeys.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/ui/stations/BuffInfoContainer.h"
#include "game/ui/stations/BuyItemPriceButton.h"
#include "game/ui/stations/BuyStationItem.h"
#include "game/ui/stations/BuyStationScreen.h"
#include "game/ui/stations/EnergyInfoContainer.h"
#include "game/ui/stations/PageButton.h"
#include "game/ui/stations/PagesController.h"
#include "game/ui/stations/ShowStationsFeaturesController.h"
#include "game/ui/stations/StationItem.h"
#include "game/ui/stations/StationPageController.h"
#include "game/ui/stations/StationsScreen.h"
#include "game/ui/stations/StoragePageController.h"
#include "game/ui/stations/StorageUpgradeItem.h"
#include "game/ui/stations/TierTitleContainer.h"
#include "game/ui/stations/UpgradeItem.h"
#include "game/ui/stations/UpgradeLevelItemController.h"
#include "game/ui/stations/UpgradesPageController.h"

namespace Tarnwell::Game::UI::Stations {

using ZazeZode::Game::GameOrderKeys;
using ZazeZode::Game::ScreenKeys;

// A new component of this interface needs its own entry in this chain, next to the include of its
// header above.
void StationsUIRegistration::Register(ZazeZode::Core::Registry& registry) {
    registry.Component<StationsScreen>()
        .Component<PagesController>()
        .Component<PageButton>()
        .Component<ShowStationsFeaturesController>()
        .Component<StationPageController>()
        .Component<StationItem>()
        .Component<StoragePageController>()
        .Component<StorageUpgradeItem>()
        .Component<UpgradesPageController>()
        .Component<UpgradeLevelItemController>()
        .Component<UpgradeItem>()
        .Component<BuffInfoContainer>()
        .Component<EnergyInfoContainer>()
        .Component<TierTitleContainer>()
        .Component<BuyStationScreen>()
        .Component<BuyStationItem>()
        .Component<BuyItemPriceButton>();
    // The key, the name, the order and the prefab path belong together; the key and the order both
    // have to be the main ones.
    registry.Screen(ScreenKeys::MainOrder::Stations, "Stations", GameOrderKeys::MainOrder,
                    "prefabs/stations/StationsScreen");
    // The screen's name and its prefab differ here: the name is BuyStationAlert, while the prefab
    // is called BuyStationScreen. StationItem::ShowBuyScreen opens this key and supplies the
    // BuyStationScreenParams that the screen reads.
    registry.Screen(ScreenKeys::AlertOrder::BuyStationAlert, "BuyStationAlert",
                    GameOrderKeys::AlertOrder, "prefabs/stations/BuyStationScreen");
}

}  // namespace Tarnwell::Game::UI::Stations

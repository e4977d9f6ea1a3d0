/*
 * Tells the registry about the component types that make up the store and about the store screen
 * itself. The component calls are chained on one registry and cover the tabs, the cards, the
 * containers, the link button and the screen class. The screen entry then ties a key to a prefab.
 */
#include "game/ui/store/StoreRegistration.h"

#include "game/data/keys/GameOrderKeys.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/ui/store/BoostStoreItemController.h"
#include "game/ui/store/BoostsContainer.h"
#include "game/ui/store/ChestStoreItemController.h"
#include "game/ui/store/ChestsContainer.h"
#include "game/ui/store/DailyItemsContainer.h"
#include "game/ui/store/RealItemsContainer.h"
#include "game/ui/store/RealStoreItemController.h"
#include "game/ui/store/RocketStoreItemController.h"
#include "game/ui/store/RocketsContainer.h"
#include "game/ui/store/SkipAdsContainer.h"
#include "game/ui/store/StorageStoreItemController.h"
#include "game/ui/store/StoragesContainer.h"
#include "game/ui/store/StoreContainersController.h"
#include "game/ui/store/StoreItemController.h"
#include "game/ui/store/StoreLinkButton.h"
#include "game/ui/store/StoreScreen.h"
#include "game/ui/store/StoreTabController.h"
#include "game/ui/store/StoreTabsContainer.h"
#include "game/ui/store/SubscriptionContainer.h"

namespace Tarnwell::Game::UI {

void StoreRegistration::Register(ZazeZode::Core::Registry& registry) {
    // A new card, container or other store component needs its own entry in this chain, along with
    // its header above.
    registry.Component<StoreTabController>()
        .Component<StoreTabsContainer>()
        .Component<StoreContainersController>()
        .Component<StoreItemController>()
        .Component<ChestStoreItemController>()
        .Component<StorageStoreItemController>()
        .Component<RealStoreItemController>()
        .Component<RocketStoreItemController>()
        .Component<BoostStoreItemController>()
        .Component<DailyItemsContainer>()
        .Component<ChestsContainer>()
        .Component<StoragesContainer>()
        .Component<RealItemsContainer>()
        .Component<RocketsContainer>()
        .Component<SkipAdsContainer>()
        .Component<BoostsContainer>()
        .Component<SubscriptionContainer>()
        .Component<StoreLinkButton>()
        .Component<StoreScreen>();
    // StoreLinkButton asks for the screen by this same key, so the two must stay in step. The
    // screen is placed in the main order, the one StoreScreen::Leave clears before it shows the
    // main screen.
    registry.Screen(ZazeZode::Game::ScreenKeys::MainOrder::Store, "Store",
                    ZazeZode::Game::GameOrderKeys::MainOrder, "prefabs/screens/StoreScreen");
}

}  // namespace Tarnwell::Game::UI

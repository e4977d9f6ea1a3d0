#include "game/data/store/StoreDataRegistration.h"

#include "game/data/store/PurchasingItemsProvider.h"

namespace ZazeZode::Game {

void StoreDataRegistration::Register(Core::Registry& registry) {
    registry.Type<PurchasingItemsProvider, Modules::Purchasing::IPurchasingItemsProvider>();
}

}  // namespace ZazeZode::Game

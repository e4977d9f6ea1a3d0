/*
 * Registers the merchant's two component types, then its screen under the MerchantPurchases key
 * with its name, order group and prefab path, so the key passed here must match the one used to
 * show the screen.
 */
#include "game/ui/merchant/MerchantRegistration.h"

#include "game/data/keys/GameOrderKeys.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/ui/merchant/MerchantPurchaseController.h"
#include "game/ui/merchant/MerchantPurchasesScreen.h"

namespace Tarnwell::Game::UI {

void MerchantRegistration::Register(ZazeZode::Core::Registry& registry) {
    registry.Component<MerchantPurchaseController>().Component<MerchantPurchasesScreen>();
    registry.Screen(ZazeZode::Game::ScreenKeys::AlertOrder::MerchantPurchases, "MerchantPurchases",
                    ZazeZode::Game::GameOrderKeys::AlertOrder,
                    "prefabs/screens/MerchantPurchasesScreen");
}

}  // namespace Tarnwell::Game::UI

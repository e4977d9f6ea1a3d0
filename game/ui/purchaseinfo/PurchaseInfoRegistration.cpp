/*
 * Registers the alert's component type and its screen entry, which ties the screen key and name to
 * the alert order and the prefab path; a moved prefab needs its path changed here.
 */
#include "game/ui/purchaseinfo/PurchaseInfoRegistration.h"

#include "game/data/keys/GameOrderKeys.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/ui/purchaseinfo/AdditionalInformationAlert.h"

namespace Tarnwell::Game::UI {

void PurchaseInfoRegistration::Register(ZazeZode::Core::Registry& registry) {
    registry.Component<AdditionalInformationAlert>();
    registry.Screen(ZazeZode::Game::ScreenKeys::AlertOrder::AdditionalInfo, "AdditionalInfo",
                    ZazeZode::Game::GameOrderKeys::AlertOrder,
                    "prefabs/screens/AdditionalInformationAlert");
}

}  // namespace Tarnwell::Game::UI

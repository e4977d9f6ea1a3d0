/*
 * Adds the offer controllers, their two containers and the offer screen to the registry as
 * components, then the screen itself under the Offer key of AlertOrder.
 */
#include "game/ui/offers/OffersUIRegistration.h"

#include "game/data/keys/GameOrderKeys.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/ui/offers/OfferController.h"
#include "game/ui/offers/OfferScreen.h"
#include "game/ui/offers/OffersContainer.h"
#include "game/ui/offers/SmallOfferController.h"
#include "game/ui/offers/SmallOffersContainer.h"

namespace Tarnwell::Game::UI {

void OffersUIRegistration::Register(ZazeZode::Core::Registry& registry) {
    registry.Component<OfferController>().Component<SmallOfferController>();
    registry.Component<SmallOffersContainer>().Component<OffersContainer>();
    registry.Component<OfferScreen>();
    // OfferScreen is registered twice on purpose of its two roles: above as a component type, here
    // as a screen with a key, name, order and prefab path.
    registry.Screen(ZazeZode::Game::ScreenKeys::AlertOrder::Offer, "Offer",
                    ZazeZode::Game::GameOrderKeys::AlertOrder, "prefabs/screens/OfferScreen");
}

}  // namespace Tarnwell::Game::UI

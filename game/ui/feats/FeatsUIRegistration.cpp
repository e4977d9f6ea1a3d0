/*
 * Enters the feats components, their two screens and the description helper into the registry, so
 * that one call to Register covers the whole feature.
 */
#include "game/ui/feats/FeatsUIRegistration.h"

#include "game/data/keys/GameOrderKeys.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/ui/feats/FeatDescriptionUtils.h"
#include "game/ui/feats/FeatItemController.h"
#include "game/ui/feats/FeatsContainer.h"
#include "game/ui/feats/FeatsMilestoneScreen.h"
#include "game/ui/feats/MilestoneTierCompleteScreen.h"

namespace Tarnwell::Game::UI {

using ZazeZode::Game::GameOrderKeys;
using ZazeZode::Game::ScreenKeys;

void FeatsUIRegistration::Register(ZazeZode::Core::Registry& registry) {
    registry.Component<FeatItemController>()
        .Component<FeatsContainer>()
        .Component<FeatsMilestoneScreen>()
        .Component<MilestoneTierCompleteScreen>();
    // Each screen is entered with its key, name, order group and prefab path. The order group
    // passed here matches the ScreenKeys group that the key comes from, so change both together.
    registry.Screen(ScreenKeys::AlertOrder::Feats, "Feats", GameOrderKeys::AlertOrder,
                    "prefabs/screens/FeatsScreen");
    registry.Screen(ScreenKeys::AlertOrder::MilestoneTierComplete, "MilestoneTierComplete",
                    GameOrderKeys::AlertOrder, "prefabs/screens/MilestoneTierCompleteScreen");
    registry.Type<FeatDescriptionUtils>();
}

}  // namespace Tarnwell::Game::UI

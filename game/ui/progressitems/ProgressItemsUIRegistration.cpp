/*
 * Registers the components of the progress-item screens, then the two screens themselves, each
 * with its key, name, order group and prefab path.
 */
#include "game/ui/progressitems/ProgressItemsUIRegistration.h"

#include "game/data/keys/GameOrderKeys.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/ui/progressitems/FeedInfoItem.h"
#include "game/ui/progressitems/HeadItemController.h"
#include "game/ui/progressitems/ProgressItemDescriptionScreen.h"
#include "game/ui/progressitems/ProgressItemInfoItem.h"
#include "game/ui/progressitems/ProgressItemsInfoScreen.h"
#include "game/ui/progressitems/ProgressItemsTab.h"

namespace Tarnwell::Game::UI {

using ZazeZode::Game::GameOrderKeys;
using ZazeZode::Game::ScreenKeys;

void ProgressItemsUIRegistration::Register(ZazeZode::Core::Registry& registry) {
    registry.Component<ProgressItemsTab>()
        .Component<HeadItemController>()
        .Component<FeedInfoItem>()
        .Component<ProgressItemInfoItem>()
        .Component<ProgressItemsInfoScreen>()
        .Component<ProgressItemDescriptionScreen>();
    // Both screens use the same order group. The keys must stay the ones callers pass to the
    // screen system: ProgressItemInfoItem opens the description with ProgressItemDescription.
    registry.Screen(ScreenKeys::AlertOrder::ProgressItemsInfo, "ProgressItemsInfo",
                    GameOrderKeys::AlertOrder, "prefabs/screens/ProgressItemsInfoScreen");
    registry.Screen(ScreenKeys::AlertOrder::ProgressItemDescription, "ProgressItemDescription",
                    GameOrderKeys::AlertOrder, "prefabs/screens/ProgressItemDescriptionScreen");
}

}  // namespace Tarnwell::Game::UI

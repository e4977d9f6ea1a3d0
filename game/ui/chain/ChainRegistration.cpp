/*
 * Enters the chain components and their two screens in the registry. Each screen entry ties a key
 * to a name, an order group and a prefab path, and both screens share the same order group.
 */
#include "game/ui/chain/ChainRegistration.h"

#include "game/data/keys/GameOrderKeys.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/ui/chain/ChainInfoController.h"
#include "game/ui/chain/ChainInfoScreen.h"
#include "game/ui/chain/ChainItemInfoController.h"
#include "game/ui/chain/ChanceSpawnItem.h"
#include "game/ui/chain/DamageStatItemController.h"
#include "game/ui/chain/ItemInfoPanel.h"
#include "game/ui/chain/MergeItemInfoController.h"
#include "game/ui/chain/NewChainScreen.h"
#include "game/ui/chain/RestorationStatItemController.h"
#include "game/ui/chain/ScoreStatItemController.h"
#include "game/ui/chain/StationSourceController.h"

namespace Tarnwell::Game::UI::Chain {

using ZazeZode::Game::GameOrderKeys;
using ZazeZode::Game::ScreenKeys;

void ChainRegistration::Register(ZazeZode::Core::Registry& registry) {
    // ChainStatController is left out because it is abstract; its concrete damage, restoration and
    // score rows are listed instead. A new kind of row needs its own entry here.
    registry.Component<ChainInfoScreen>()
        .Component<ChainInfoController>()
        .Component<MergeItemInfoController>()
        .Component<StationSourceController>()
        .Component<ChanceSpawnItem>()
        .Component<ItemInfoPanel>()
        .Component<NewChainScreen>()
        .Component<ChainItemInfoController>()
        .Component<DamageStatItemController>()
        .Component<RestorationStatItemController>()
        .Component<ScoreStatItemController>();
    registry.Screen(ScreenKeys::AlertOrder::ChainInfo, "ChainInfo", GameOrderKeys::AlertOrder,
                    "prefabs/chain/ChainInfoScreen");
    // The path is a plain string, so the compiler does not notice when the prefab is moved or
    // renamed.
    registry.Screen(ScreenKeys::AlertOrder::NewChain, "NewChain", GameOrderKeys::AlertOrder,
                    "prefabs/chain/NewChainScreen");
}

}  // namespace Tarnwell::Game::UI::Chain

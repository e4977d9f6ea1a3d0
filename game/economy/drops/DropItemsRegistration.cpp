/*
 * Registers the controller and both concrete view classes in one chain; another view class that a
 * template names needs its own Component call here.
 */
#include "game/economy/drops/DropItemsRegistration.h"

#include "game/economy/drops/DropItemsController.h"
#include "game/economy/drops/UIDropItemMoveScaleFade.h"
#include "game/economy/drops/UIIconDropItem.h"

namespace ZazeZode::Modules::DropItems {

void DropItemsRegistration::Register(Core::Registry& registry) {
    registry.Component<DropItemsController>()
        .Component<UIIconDropItem>()
        .Component<UIDropItemMoveScaleFade>();
}

}  // namespace ZazeZode::Modules::DropItems

/*
 * Binds the item classes to the interfaces they are looked up by. The five creators share
 * IItemCreator, which the factory resolves as one list.
 */
#include "game/board/model/items/ItemsRegistration.h"

#include "game/board/model/items/ChestItemCreator.h"
#include "game/board/model/items/EnemyItemCreator.h"
#include "game/board/model/items/ItemStorageService.h"
#include "game/board/model/items/ItemStorageState.h"
#include "game/board/model/items/ItemsFactory.h"
#include "game/board/model/items/MergeItemCreator.h"
#include "game/board/model/items/StationItemCreator.h"
#include "game/board/model/items/StorageItemCreator.h"

namespace Tarnwell::Game::Board {

// The order of the creators matters if two accept the same row, since the factory takes the first
// match. ItemsFactory and ItemStorageService are also resolved by class, not only by interface.
void ItemsRegistration::Register(ZazeZode::Core::Registry& registry) {
    registry.Type<ChestItemCreator, IItemCreator>()
        .Type<EnemyItemCreator, IItemCreator>()
        .Type<MergeItemCreator, IItemCreator>()
        .Type<StationItemCreator, IItemCreator>()
        .Type<StorageItemCreator, IItemCreator>()
        .Type<ItemsFactory, IItemsFactory>()
        .Type<ItemStorageService, IItemStorageService>()
        .Type<ItemStorageState>();
}

}  // namespace Tarnwell::Game::Board

/*
 * Lists the classes of the board scene in the registry it is given, in two groups. The loader and
 * the info router go in as plain types, and the rest go in as components, among them the item,
 * slot, input, field, effect, hint and alert controllers. The function keeps no state of its own;
 * it names classes and creates no instance itself.
 */
#include "game/board/scene/BoardSceneRegistration.h"

#include "core/composition/Registry.h"
#include "game/board/scene/alerts/BlackAlert.h"
#include "game/board/scene/alerts/ChangeEnergyAlertController.h"
#include "game/board/scene/alerts/EnergyChangeItemAlert.h"
#include "game/board/scene/bunker/BunkerController.h"
#include "game/board/scene/cameras/CamerasController.h"
#include "game/board/scene/effects/BattleEffectsController.h"
#include "game/board/scene/effects/EffectController.h"
#include "game/board/scene/effects/MergeEffectsController.h"
#include "game/board/scene/effects/PoofEffectController.h"
#include "game/board/scene/effects/SpawnEffectsController.h"
#include "game/board/scene/field/FieldController.h"
#include "game/board/scene/field/ItemSpawnController.h"
#include "game/board/scene/field/MainFieldController.h"
#include "game/board/scene/helpers/AddressableLoader.h"
#include "game/board/scene/helpers/ItemsInfoRouter.h"
#include "game/board/scene/hints/PointerHelperController.h"
#include "game/board/scene/hints/ShowDogInfoController.h"
#include "game/board/scene/input/ChooseSlotController.h"
#include "game/board/scene/input/InputController.h"
#include "game/board/scene/input/PositionItemController.h"
#include "game/board/scene/items/AdsItemController.h"
#include "game/board/scene/items/ChangeHealthController.h"
#include "game/board/scene/items/ChestItemController.h"
#include "game/board/scene/items/EnemyItemController.h"
#include "game/board/scene/items/EnergyProductionController.h"
#include "game/board/scene/items/IdleAnimationController.h"
#include "game/board/scene/items/ItemTriggerController.h"
#include "game/board/scene/items/MerchantItemController.h"
#include "game/board/scene/items/MergeItemController.h"
#include "game/board/scene/items/SkeletonItemController.h"
#include "game/board/scene/items/SpriteItemController.h"
#include "game/board/scene/items/StationItemController.h"
#include "game/board/scene/items/StorageItemController.h"
#include "game/board/scene/items/TimeStationItemController.h"
#include "game/board/scene/slots/CurrentMilestonesController.h"
#include "game/board/scene/slots/ItemSlotController.h"
#include "game/board/scene/slots/MilestoneLightController.h"
#include "game/board/scene/slots/SelectedStateController.h"

namespace Tarnwell::Game::Board {

// The header only forward-declares Registry, so this file includes its full definition: the member
// templates called below cannot be used on an incomplete type. Each listed class needs its own
// header here too, because the names serve as template arguments.
void BoardSceneRegistration::Register(ZazeZode::Core::Registry& registry) {
    // In the root container, not the game scene's, so that screens (injected from the root)
    // are given them too.
    registry.Type<AddressableLoader>().Type<ItemsInfoRouter>();
    // Each call hands back something the next call can be chained on, so the list is one statement
    // and a new component is one more line before the semicolon. EnergyChangeItemAlert stands here
    // beside ChangeEnergyAlertController because they work as a pair: the controller copies a
    // prefab and then looks for an EnergyChangeItemAlert on the copy.
    registry.Component<MergeItemController>()
        .Component<StationItemController>()
        .Component<TimeStationItemController>()
        .Component<ChestItemController>()
        .Component<StorageItemController>()
        .Component<AdsItemController>()
        .Component<MerchantItemController>()
        .Component<EnemyItemController>()
        .Component<SpriteItemController>()
        .Component<SkeletonItemController>()
        .Component<IdleAnimationController>()
        .Component<ItemTriggerController>()
        .Component<EnergyProductionController>()
        .Component<ChangeHealthController>()
        .Component<ItemSlotController>()
        .Component<SelectedStateController>()
        .Component<MilestoneLightController>()
        .Component<CurrentMilestonesController>()
        .Component<InputController>()
        .Component<PositionItemController>()
        .Component<ChooseSlotController>()
        .Component<MainFieldController>()
        .Component<FieldController>()
        .Component<ItemSpawnController>()
        .Component<BunkerController>()
        .Component<BlackAlert>()
        .Component<ChangeEnergyAlertController>()
        .Component<EnergyChangeItemAlert>()
        .Component<CamerasController>()
        .Component<EffectController>()
        .Component<MergeEffectsController>()
        .Component<SpawnEffectsController>()
        .Component<BattleEffectsController>()
        .Component<PoofEffectController>()
        .Component<PointerHelperController>()
        .Component<ShowDogInfoController>();
}

}  // namespace Tarnwell::Game::Board

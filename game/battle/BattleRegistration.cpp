/*
 * Declares the adventure to the composition registry in three groups: the managers with their
 * saved states, the components of the battle and its menus, and the screens with their prefabs.
 * The groups lean on one another at run time: BattleManager, from the first, looks for a battle
 * controller in the loaded scene and opens screens by the keys given in the last. Nothing is
 * created or kept here, and the function only passes descriptions to the registry. A new screen
 * touches two places, its class among the components and its key with the prefab path at the end.
 */
#include "game/battle/BattleRegistration.h"

#include "game/battle/model/BattleManager.h"
#include "game/battle/model/BattleState.h"
#include "game/battle/model/equipments/EquipmentsManager.h"
#include "game/battle/model/equipments/EquipmentsState.h"
#include "game/battle/model/generation/EquipmentsGenerationManager.h"
#include "game/battle/model/hero/HeroManager.h"
#include "game/battle/model/hero/HeroState.h"
#include "game/battle/model/tool/GenerationToolManager.h"
#include "game/battle/model/tool/GenerationToolState.h"
#include "game/battle/model/tool/UpgradeGenerationManager.h"
#include "game/battle/model/tool/UpgradeGenerationState.h"
#include "game/battle/screens/AdventureBattleButton.h"
#include "game/battle/screens/AdventureChestInfoScreen.h"
#include "game/battle/screens/AdventureLevelChestsContainer.h"
#include "game/battle/screens/AdventureLevelsController.h"
#include "game/battle/screens/AdventuresScreen.h"
#include "game/battle/screens/ChestBattleRewardItem.h"
#include "game/battle/screens/ChestChancesInfoScreen.h"
#include "game/battle/screens/CurrentLevelStateController.h"
#include "game/battle/screens/EnemyUIController.h"
#include "game/battle/screens/LevelItemController.h"
#include "game/battle/screens/LevelItemStateController.h"
#include "game/battle/screens/LocationController.h"
#include "game/battle/screens/UncompleteLevelStateController.h"
#include "game/battle/views/BattleScreen.h"
#include "game/battle/views/BattleUnitViewController.h"
#include "game/battle/views/ChangeHealthAlertController.h"
#include "game/battle/views/ChangeHealthItemController.h"
#include "game/battle/views/ChestForBattleScreen.h"
#include "game/battle/views/ChestRarityChanceItem.h"
#include "game/battle/views/ChooseBattleScreen.h"
#include "game/battle/views/ComboAlertController.h"
#include "game/battle/views/ComboItemController.h"
#include "game/battle/views/CriticalAlertController.h"
#include "game/battle/views/CriticalItemController.h"
#include "game/battle/views/DodgeAlertController.h"
#include "game/battle/views/DodgeItemController.h"
#include "game/battle/views/EndBattleScreen.h"
#include "game/battle/views/EnergyRewardController.h"
#include "game/battle/views/HealthController.h"
#include "game/battle/views/LifestealAlertController.h"
#include "game/battle/views/LifestealItemController.h"
#include "game/battle/views/PoisonAlertController.h"
#include "game/battle/views/PoisonItemController.h"
#include "game/battle/views/RegenAlertController.h"
#include "game/battle/views/RegenItemController.h"
#include "game/battle/views/RenderTextureSetup.h"
#include "game/battle/views/RenderUnitViewController.h"
#include "game/battle/views/SpawnController.h"
#include "game/battle/views/StunAlertController.h"
#include "game/battle/views/StunItemController.h"
#include "game/battle/views/UnitsEquipmentSlot.h"
#include "game/battle/world/BattleController.h"
#include "game/data/keys/GameOrderKeys.h"
#include "game/data/keys/ScreenKeys.h"

namespace Tarnwell::Game::Managers::Battle {

void BattleRegistration::Register(ZazeZode::Core::Registry& registry) {
    // Nine of the eleven types are named alone; BattleManager and UpgradeGenerationManager are
    // each listed together with an interface from Economy. BattleManager resolves BattleState in
    // its constructor and reaches EquipmentsManager through a lazy handle, so taking either line
    // out breaks it at a different moment: the state when the manager is built, the equipment when
    // the hero is put together for a fight.
    registry.Type<BattleManager, Economy::IBattleManager>()
        .Type<BattleState>()
        .Type<EquipmentsManager>()
        .Type<EquipmentsGenerationManager>()
        .Type<EquipmentsState>()
        .Type<GenerationToolManager>()
        .Type<GenerationToolState>()
        .Type<UpgradeGenerationState>()
        .Type<UpgradeGenerationManager, Economy::IDayUpdatable>()
        .Type<HeroManager>()
        .Type<HeroState>();

    using namespace Game::Battle;
    // The component names from here on are found through the using directive above, which opens
    // the sibling namespace Game::Battle inside this function. BattleManager searches the first
    // root of the battle scene for an IBattleController and reports a missing BattleController
    // when there is none. The eight fight effects (health change, dodge, stun, combo, regen,
    // critical, poison and lifesteal) appear twice, once as an alert controller and once as an
    // item controller, so an effect added in the same manner takes two lines.
    registry.Component<BattleController>()
        .Component<SpawnController>()
        .Component<BattleUnitViewController>()
        .Component<UnitsEquipmentSlot>()
        .Component<RenderUnitViewController>()
        .Component<RenderTextureSetup>()
        .Component<ChangeHealthAlertController>()
        .Component<DodgeAlertController>()
        .Component<StunAlertController>()
        .Component<ComboAlertController>()
        .Component<RegenAlertController>()
        .Component<CriticalAlertController>()
        .Component<PoisonAlertController>()
        .Component<LifestealAlertController>()
        .Component<HealthController>()
        .Component<ComboItemController>()
        .Component<CriticalItemController>()
        .Component<DodgeItemController>()
        .Component<ChangeHealthItemController>()
        .Component<LifestealItemController>()
        .Component<PoisonItemController>()
        .Component<RegenItemController>()
        .Component<StunItemController>();

    // The battle's and the adventure's screens and their widgets.
    registry.Component<BattleScreen>()
        .Component<ChooseBattleScreen>()
        .Component<ChestForBattleScreen>()
        .Component<EndBattleScreen>()
        .Component<ChestRarityChanceItem>()
        .Component<EnergyRewardController>()
        .Component<ChestBattleRewardItem>()
        .Component<AdventureChestInfoScreen>()
        .Component<ChestChancesInfoScreen>()
        .Component<AdventuresScreen>()
        .Component<EnemyUIController>()
        .Component<AdventureBattleButton>()
        .Component<AdventureLevelsController>()
        .Component<LevelItemController>()
        .Component<LevelItemStateController>()
        .Component<CurrentLevelStateController>()
        .Component<UncompleteLevelStateController>()
        .Component<LocationController>()
        .Component<AdventureLevelChestsContainer>();
    using ZazeZode::Game::GameOrderKeys;
    using ZazeZode::Game::ScreenKeys;
    // Each call ties a screen key to a text name, an order and a prefab path, and each path ends
    // in the name of a screen class registered above. BattleManager shows this first key once the
    // controller has started the fight, behind the loading screen.
    registry.Screen(ScreenKeys::MainOrder::Battle, "Battle", GameOrderKeys::MainOrder,
                    "prefabs/battle/screens/BattleScreen");
    registry.Screen(ScreenKeys::MainOrder::ChooseBattle, "ChooseBattle", GameOrderKeys::MainOrder,
                    "prefabs/battle/screens/ChooseBattleScreen");
    registry.Screen(ScreenKeys::MainOrder::ChestForBattle, "ChestForBattle",
                    GameOrderKeys::MainOrder, "prefabs/battle/screens/ChestForBattleScreen");
    registry.Screen(ScreenKeys::MainOrder::EndBattle, "EndBattle", GameOrderKeys::MainOrder,
                    "prefabs/battle/screens/EndBattleScreen");
    registry.Screen(ScreenKeys::MainOrder::AdventuresScreen, "AdventuresScreen",
                    GameOrderKeys::MainOrder, "prefabs/battle/screens/AdventuresScreen");
    // The last two screens belong to the alert order, and here as above the group of the
    // ScreenKeys entry matches the GameOrderKeys argument. The prefab cannot be worked out from
    // the text name: "BattleChestInfo" opens the AdventureChestInfoScreen prefab.
    registry.Screen(ScreenKeys::AlertOrder::BattleChestInfo, "BattleChestInfo",
                    GameOrderKeys::AlertOrder, "prefabs/battle/screens/AdventureChestInfoScreen");
    registry.Screen(ScreenKeys::AlertOrder::ChestChancesInfo, "ChestChancesInfo",
                    GameOrderKeys::AlertOrder, "prefabs/battle/screens/ChestChancesInfoScreen");
}

}  // namespace Tarnwell::Game::Managers::Battle

/*
 * Tells the registry about the equipment components and the screens built from them. Register
 * first adds the component types in one chain, from whole screens down to rows and buttons, and
 * then adds the screens, each with a key, a text name, an order and a prefab path. It keeps no
 * state of its own; all results go into the registry passed in.
 */
#include "game/battle/screens/equipments/EquipmentScreensRegistration.h"

#include "game/battle/screens/equipments/ChangeBattlePowerAlert.h"
#include "game/battle/screens/equipments/ChangeScoreController.h"
#include "game/battle/screens/equipments/EquipmentInfoItem.h"
#include "game/battle/screens/equipments/EquipmentInfoScreen.h"
#include "game/battle/screens/equipments/EquipmentItem.h"
#include "game/battle/screens/equipments/EquipmentSlot.h"
#include "game/battle/screens/equipments/EquipmentStatsContainer.h"
#include "game/battle/screens/equipments/EquipmentsLevelUpScreen.h"
#include "game/battle/screens/equipments/EquipmentsLinkButton.h"
#include "game/battle/screens/equipments/EquipmentsScreen.h"
#include "game/battle/screens/equipments/EquipmentsSlotsController.h"
#include "game/battle/screens/equipments/GenerateEquipmentController.h"
#include "game/battle/screens/equipments/NewEquipmentScreen.h"
#include "game/battle/screens/equipments/RarityChanceItem.h"
#include "game/battle/screens/equipments/StatItem.h"
#include "game/battle/screens/equipments/SummonUpgradeScreen.h"
#include "game/battle/screens/equipments/TotalGearScoreController.h"
#include "game/battle/screens/equipments/TotalStatItem.h"
#include "game/battle/screens/equipments/TotalStatsContainer.h"
#include "game/battle/screens/equipments/UnitLevelController.h"
#include "game/data/keys/GameOrderKeys.h"
#include "game/data/keys/ScreenKeys.h"

namespace Tarnwell::Game::UI::Equipments {

using ZazeZode::Game::GameOrderKeys;
using ZazeZode::Game::ScreenKeys;

void EquipmentScreensRegistration::Register(ZazeZode::Core::Registry& registry) {
    // Both the screens' own classes and the widgets placed in them are listed, for example
    // EquipmentInfoScreen along with the EquipmentStatsContainer and EquipmentItem it refers to. A
    // new component for these screens belongs in this chain too.
    registry.Component<EquipmentsScreen>()
        .Component<EquipmentsSlotsController>()
        .Component<EquipmentSlot>()
        .Component<EquipmentItem>()
        .Component<TotalGearScoreController>()
        .Component<TotalStatsContainer>()
        .Component<StatItem>()
        .Component<TotalStatItem>()
        .Component<UnitLevelController>()
        .Component<ChangeScoreController>()
        .Component<ChangeBattlePowerAlert>()
        .Component<GenerateEquipmentController>()
        .Component<EquipmentInfoScreen>()
        .Component<EquipmentStatsContainer>()
        .Component<EquipmentInfoItem>()
        .Component<NewEquipmentScreen>()
        .Component<SummonUpgradeScreen>()
        .Component<RarityChanceItem>()
        .Component<EquipmentsLevelUpScreen>()
        .Component<EquipmentsLinkButton>();

    // The only screen here in the main order; the others go into the alert order. In each call the
    // key's group and the order argument agree, so moving a screen to another order means changing
    // both.
    registry.Screen(ScreenKeys::MainOrder::Equipments, "Equipments", GameOrderKeys::MainOrder,
                    "prefabs/screens/equipments/EquipmentsScreen");
    // EquipmentSlot::ShowInfo opens this screen by the same key and passes EquipmentScreenParams,
    // the parameter type the screen class is declared with.
    registry.Screen(ScreenKeys::AlertOrder::EquipmentInfo, "EquipmentInfo",
                    GameOrderKeys::AlertOrder, "prefabs/screens/equipments/EquipmentInfoScreen");
    registry.Screen(ScreenKeys::AlertOrder::NewEquipment, "NewEquipment", GameOrderKeys::AlertOrder,
                    "prefabs/screens/equipments/NewEquipmentScreen");
    // The text name follows the key, not the class: here it ends in Alert while the prefab and the
    // component end in Screen.
    registry.Screen(ScreenKeys::AlertOrder::SummonUpgradeAlert, "SummonUpgradeAlert",
                    GameOrderKeys::AlertOrder, "prefabs/screens/equipments/SummonUpgradeScreen");
    registry.Screen(ScreenKeys::AlertOrder::EquipmentsLevelUp, "EquipmentsLevelUp",
                    GameOrderKeys::AlertOrder,
                    "prefabs/screens/equipments/EquipmentsLevelUpScreen");
}

}  // namespace Tarnwell::Game::UI::Equipments

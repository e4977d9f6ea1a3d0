/*
 * Makes the bunker-equipment UI known to the registry in two steps: first the component classes,
 * by type alone, then the four screens, each with a key, a name, an order and the path of its
 * prefab. A new screen needs both, as the four screen classes stand in the component chain too.
 * The function keeps no state of its own; everything goes into the registry passed in.
 */
#include "game/ui/peace/PeaceRegistration.h"

#include "game/data/keys/GameOrderKeys.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/ui/peace/ActiveEquipmentSlot.h"
#include "game/ui/peace/AmountPart.h"
#include "game/ui/peace/BuffInfoItem.h"
#include "game/ui/peace/BunkerViewController.h"
#include "game/ui/peace/ChangeCountButton.h"
#include "game/ui/peace/EquipmentsTpyeButtonsController.h"
#include "game/ui/peace/InfoButtonPart.h"
#include "game/ui/peace/LevelPart.h"
#include "game/ui/peace/MainBuffController.h"
#include "game/ui/peace/MainBuffItem.h"
#include "game/ui/peace/PeaceEquipmentInfoScreen.h"
#include "game/ui/peace/PeaceEquipmentItem.h"
#include "game/ui/peace/PeaceEquipmentScreen.h"
#include "game/ui/peace/PeaceEquipmentsController.h"
#include "game/ui/peace/PeaceTypeButton.h"
#include "game/ui/peace/SelectCountController.h"
#include "game/ui/peace/StatsPeaceEquipmentInfoScreen.h"
#include "game/ui/peace/SumBuffInfoItem.h"
#include "game/ui/peace/UiPeaceEquipmentViewController.h"
#include "game/ui/peace/UpgradeButtonPart.h"
#include "game/ui/peace/UpgradeController.h"
#include "game/ui/peace/UpgradePeaceEquipmentScreen.h"
#include "game/ui/peace/UpgradePeaceEquipmentsController.h"
#include "game/ui/peace/UsePart.h"
#include "game/ui/peace/ViewPart.h"
#include "game/ui/peace/WorldPeaceEquipmentViewController.h"

namespace Tarnwell::Game::UI::Peace {

using ZazeZode::Game::GameOrderKeys;
using ZazeZode::Game::ScreenKeys;

void PeaceRegistration::Register(ZazeZode::Core::Registry& registry) {
    // A new card part or controller of this UI is added to this chain. PeaceEquipmentPart has no
    // entry: its Init is pure virtual, so no object of that class itself can exist, and only
    // classes derived from it can sit in a card's parts.
    registry.Component<AmountPart>()
        .Component<LevelPart>()
        .Component<ViewPart>()
        .Component<InfoButtonPart>()
        .Component<UpgradeButtonPart>()
        .Component<UsePart>()
        .Component<PeaceEquipmentItem>()
        .Component<PeaceEquipmentsController>()
        .Component<PeaceTypeButton>()
        .Component<EquipmentsTpyeButtonsController>()
        .Component<ActiveEquipmentSlot>()
        .Component<MainBuffController>()
        .Component<UiPeaceEquipmentViewController>()
        .Component<WorldPeaceEquipmentViewController>()
        .Component<BunkerViewController>()
        .Component<PeaceEquipmentScreen>()
        .Component<MainBuffItem>()
        .Component<BuffInfoItem>()
        .Component<PeaceEquipmentInfoScreen>()
        .Component<SumBuffInfoItem>()
        .Component<StatsPeaceEquipmentInfoScreen>()
        .Component<ChangeCountButton>()
        .Component<SelectCountController>()
        .Component<UpgradePeaceEquipmentsController>()
        .Component<UpgradeController>()
        .Component<UpgradePeaceEquipmentScreen>();
    // The one screen here in the main order; the three below it are registered in the alert order.
    // In each call the key's group and the order argument agree.
    registry.Screen(ScreenKeys::MainOrder::PeaceEquipment, "PeaceEquipment",
                    GameOrderKeys::MainOrder, "prefabs/peace/PeaceEquipmentScreen");
    registry.Screen(ScreenKeys::AlertOrder::PeaceEquipmentInfo, "PeaceEquipmentInfo",
                    GameOrderKeys::AlertOrder, "prefabs/peace/PeaceEquipmentInfoScreen");
    // The key and name differ from the prefab and class here, StatsPeaceEquipments against
    // StatsPeaceEquipmentInfoScreen, so a search for one does not find the other.
    registry.Screen(ScreenKeys::AlertOrder::StatsPeaceEquipments, "StatsPeaceEquipments",
                    GameOrderKeys::AlertOrder, "prefabs/peace/StatsPeaceEquipmentInfoScreen");
    registry.Screen(ScreenKeys::AlertOrder::UpgradePeaceEquipment, "UpgradePeaceEquipment",
                    GameOrderKeys::AlertOrder, "prefabs/peace/UpgradePeaceEquipmentScreen");
}

}  // namespace Tarnwell::Game::UI::Peace

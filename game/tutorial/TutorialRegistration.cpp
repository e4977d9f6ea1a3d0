/*
 * Enters the tutorial's argument types, its types provider and its components in the core
 * registry. The steps of each action are not listed here: the action classes name them in their
 * own static Register, which takes a different registry.
 */
#include "game/tutorial/TutorialRegistration.h"

#include "game/data/tutorial/BottomBarScreenParams.h"
#include "game/data/tutorial/ItemStatParams.h"
#include "game/data/tutorial/MergeItemKeyParams.h"
#include "game/data/tutorial/MergeItemKeysParams.h"
#include "game/data/tutorial/MergeItemsChainKeyParams.h"
#include "game/data/tutorial/SpawnItemsTutorialParams.h"
#include "game/data/tutorial/UpgradeKeyParams.h"
#include "game/tutorial/AdventureTutorialAction.h"
#include "game/tutorial/BuyItemAlertTutorialAction.h"
#include "game/tutorial/ChooseBattleTutorialAction.h"
#include "game/tutorial/EquipmentsTutorialAction.h"
#include "game/tutorial/GameTutorialTypes.h"
#include "game/tutorial/MainTutorialAction.h"
#include "game/tutorial/PeaceEquipmentTutorialAction.h"
#include "game/tutorial/QuestsTutorialAction.h"
#include "game/tutorial/SkeletonTutorialPerson.h"
#include "game/tutorial/SkeletonTutorialPointerAnimation.h"
#include "game/tutorial/StationsTutorialAction.h"
#include "tutorial/module/ITutorialTypesProvider.h"
#include "tutorial/screens/ITutorialArgument.h"

namespace Tarnwell::UI::Tutorial {

void TutorialRegistration::Register(ZazeZode::Core::Registry& registry) {
    // ITutorialArgument comes first as the common interface, followed by the concrete types that
    // stand behind it. A new argument type has to be added to this list as well as given its
    // VisitFields.
    registry
        .JsonTypes<ZazeZode::Modules::Tutorial::Screens::ITutorialArgument, BottomBarScreenParams,
                   ItemStatParams, MergeItemKeyParams, MergeItemKeysParams,
                   MergeItemsChainKeyParams, SpawnItemsTutorialParams, UpgradeKeyParams>()
        .Type<Game::Data::Tutorial::GameTutorialTypes,
              ZazeZode::Modules::Tutorial::ITutorialTypesProvider>();
    using namespace Tarnwell::UI::MainOrder::Main::Tutorial;
    // The action components carry no qualification because of the using directive above, which
    // lasts to the end of this function.
    registry.Component<MainTutorialAction>();
    registry.Component<AdventureTutorialAction>();
    registry.Component<BuyItemAlertTutorialAction>();
    registry.Component<ChooseBattleTutorialAction>();
    registry.Component<EquipmentsTutorialAction>();
    registry.Component<PeaceEquipmentTutorialAction>();
    registry.Component<QuestsTutorialAction>();
    registry.Component<StationsTutorialAction>();
    // The person and the pointer animation live in Game::UI::Tutorial, outside that directive,
    // hence the full names.
    registry.Component<Tarnwell::Game::UI::Tutorial::SkeletonTutorialPerson>();
    registry.Component<Tarnwell::Game::UI::Tutorial::SkeletonTutorialPointerAnimation>();
}

}  // namespace Tarnwell::UI::Tutorial

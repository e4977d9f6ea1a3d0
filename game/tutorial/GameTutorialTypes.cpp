/*
 * Fills the tutorial's two factories and its action registry with the game's own types. Tasks and
 * conditions are added by type alone, while each screen action goes through its own static
 * Register, since its callable methods have to be named as well. A new class needs an include
 * above and a line in the matching group.
 */
#include "game/tutorial/GameTutorialTypes.h"

#include "game/tutorial/AdventureTutorialAction.h"
#include "game/tutorial/BuyItemAlertTutorialAction.h"
#include "game/tutorial/ChangeActivePointerHelperTask.h"
#include "game/tutorial/ChangeAvailableStationTask.h"
#include "game/tutorial/ChangeBunkerStateTask.h"
#include "game/tutorial/ChooseBattleTutorialAction.h"
#include "game/tutorial/EquipmentsTutorialAction.h"
#include "game/tutorial/FeatureOpenedTutorialCondition.h"
#include "game/tutorial/HaveCompletedFeatTutorialCondition.h"
#include "game/tutorial/HaveItemByChainTutorialCondition.h"
#include "game/tutorial/HaveItemsTutorialCondition.h"
#include "game/tutorial/HaveUpgradeTutorialCondition.h"
#include "game/tutorial/MainTutorialAction.h"
#include "game/tutorial/OpenFeatureTutorialTask.h"
#include "game/tutorial/PeaceEquipmentTutorialAction.h"
#include "game/tutorial/QuestsTutorialAction.h"
#include "game/tutorial/SetAvailableMergeItemsTask.h"
#include "game/tutorial/StationsTutorialAction.h"

namespace Tarnwell::Game::Data::Tutorial {

// The using-directive lets the UI namespace's conditions and actions be named briefly; tasks such
// as ChangeBunkerStateTask are found in the enclosing namespace.
void GameTutorialTypes::AddTypes(
    ZazeZode::Modules::Tutorial::TutorialTaskFactory& tasks,
    ZazeZode::Modules::Tutorial::TutorialConditionFactory& conditions,
    ZazeZode::Modules::Tutorial::Screens::TutorialActionRegistry& actions) {
    using namespace Tarnwell::UI::MainOrder::Main::Tutorial;
    conditions.Add<FeatureOpenedTutorialCondition>();
    conditions.Add<HaveCompletedFeatTutorialCondition>();
    conditions.Add<HaveItemByChainTutorialCondition>();
    conditions.Add<HaveItemsTutorialCondition>();
    conditions.Add<HaveUpgradeTutorialCondition>();

    // Only the type is given here; ChangeBunkerStateTask, for one, gets its manager later through
    // Inject.
    tasks.Add<ChangeActivePointerHelperTask>();
    tasks.Add<ChangeAvailableStationTask>();
    tasks.Add<ChangeBunkerStateTask>();
    tasks.Add<OpenFeatureTutorialTask>();
    tasks.Add<SetAvailableMergeItemsTask>();

    // Methods are attached to their own class's registration, so AdventureTutorialAction and
    // EquipmentsTutorialAction can both offer a PointToBattle.
    MainTutorialAction::Register(actions);
    AdventureTutorialAction::Register(actions);
    BuyItemAlertTutorialAction::Register(actions);
    ChooseBattleTutorialAction::Register(actions);
    EquipmentsTutorialAction::Register(actions);
    PeaceEquipmentTutorialAction::Register(actions);
    QuestsTutorialAction::Register(actions);
    StationsTutorialAction::Register(actions);
}

}  // namespace Tarnwell::Game::Data::Tutorial

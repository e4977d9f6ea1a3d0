#include "game/data/tutorial/TutorialRecordTypes.h"

#include <mutex>

#include "game/data/tutorial/BottomBarScreenParams.h"
#include "game/data/tutorial/ChangeActivePointerHelperTaskData.h"
#include "game/data/tutorial/ChangeAvailableStationTaskData.h"
#include "game/data/tutorial/ChangeBunkerStateTaskData.h"
#include "game/data/tutorial/FeatureOpenedTutorialConditionData.h"
#include "game/data/tutorial/HaveCompletedFeatTutorialConditionData.h"
#include "game/data/tutorial/HaveItemByChainTutorialConditionData.h"
#include "game/data/tutorial/HaveItemsTutorialConditionData.h"
#include "game/data/tutorial/HaveUpgradeTutorialConditionData.h"
#include "game/data/tutorial/ItemStatParams.h"
#include "game/data/tutorial/MergeItemKeyParams.h"
#include "game/data/tutorial/MergeItemKeysParams.h"
#include "game/data/tutorial/MergeItemsChainKeyParams.h"
#include "game/data/tutorial/OpenFeatureTutorialTaskData.h"
#include "game/data/tutorial/SetAvailableMergeItemsTaskData.h"
#include "game/data/tutorial/SpawnItemsTutorialParams.h"
#include "game/data/tutorial/UpgradeKeyParams.h"
#include "platform/json/JsonTypes.h"

namespace Tarnwell::Game::Data::Tutorial {

void TutorialRecordTypes::RegisterTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        using namespace Tarnwell::UI::MainOrder::Main::Tutorial;
        using Tasks = Platform::JsonTypes<ZazeZode::Modules::Tutorial::BaseTutorialTaskData>;
        using Conditions =
            Platform::JsonTypes<ZazeZode::Modules::Tutorial::BaseTutorialConditionData>;
        Tasks::Register<ChangeActivePointerHelperTaskData>();
        Tasks::Register<ChangeAvailableStationTaskData>();
        Tasks::Register<ChangeBunkerStateTaskData>();
        Tasks::Register<OpenFeatureTutorialTaskData>();
        Tasks::Register<SetAvailableMergeItemsTaskData>();
        Conditions::Register<FeatureOpenedTutorialConditionData>();
        Conditions::Register<HaveCompletedFeatTutorialConditionData>();
        Conditions::Register<HaveItemByChainTutorialConditionData>();
        Conditions::Register<HaveItemsTutorialConditionData>();
        Conditions::Register<HaveUpgradeTutorialConditionData>();
        using namespace Tarnwell::UI::Tutorial;
        using Arguments =
            Platform::JsonTypes<ZazeZode::Modules::Tutorial::Screens::ITutorialArgument>;
        Arguments::Register<BottomBarScreenParams>();
        Arguments::Register<ItemStatParams>();
        Arguments::Register<MergeItemKeyParams>();
        Arguments::Register<MergeItemKeysParams>();
        Arguments::Register<MergeItemsChainKeyParams>();
        Arguments::Register<SpawnItemsTutorialParams>();
        Arguments::Register<UpgradeKeyParams>();
    });
}

}  // namespace Tarnwell::Game::Data::Tutorial

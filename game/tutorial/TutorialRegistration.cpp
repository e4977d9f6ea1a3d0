#include "game/tutorial/TutorialRegistration.h"

#include "game/tutorial/BottomBarScreenParams.h"
#include "game/tutorial/ItemStatParams.h"
#include "game/tutorial/MergeItemKeyParams.h"
#include "game/tutorial/MergeItemKeysParams.h"
#include "game/tutorial/MergeItemsChainKeyParams.h"
#include "game/tutorial/SpawnItemsTutorialParams.h"
#include "game/tutorial/UpgradeKeyParams.h"
#include "tutorial/screens/ITutorialArgument.h"

namespace Tarnwell::UI::Tutorial {

void TutorialRegistration::Register(ZazeZode::Core::Registry& registry) {
    registry
        .JsonTypes<ZazeZode::Modules::Tutorial::Screens::ITutorialArgument, BottomBarScreenParams,
                   ItemStatParams, MergeItemKeyParams, MergeItemKeysParams,
                   MergeItemsChainKeyParams, SpawnItemsTutorialParams, UpgradeKeyParams>();
}

}  // namespace Tarnwell::UI::Tutorial

/*
 * Hands the bar's component types to the registry in one chain: the locks, then the counters, then
 * the button and the bar that use them.
 */
#include "game/ui/bottombar/BottomBarRegistration.h"

#include "game/ui/bottombar/BattleEquipmentsCounterFeature.h"
#include "game/ui/bottombar/BottomBarButtonController.h"
#include "game/ui/bottombar/BottomBarController.h"
#include "game/ui/bottombar/FeatureLockContainer.h"
#include "game/ui/bottombar/ForeverLockContainer.h"
#include "game/ui/bottombar/PeaceEquipmentsCounterFeature.h"
#include "game/ui/bottombar/StationsCounterFeature.h"
#include "game/ui/bottombar/StoreCounterFeature.h"
#include "game/ui/bottombar/TutorialLockContainer.h"

namespace Tarnwell::UI::BottomBar {

void BottomBarRegistration::Register(ZazeZode::Core::Registry& registry) {
    // Each call returns something the next can be chained on, so a further type is one more link.
    // The bases BaseBottomBarLock and BaseBottomBarFeature are not entered here.
    registry.Component<FeatureLockContainer>()
        .Component<TutorialLockContainer>()
        .Component<ForeverLockContainer>()
        .Component<BattleEquipmentsCounterFeature>()
        .Component<PeaceEquipmentsCounterFeature>()
        .Component<StationsCounterFeature>()
        .Component<StoreCounterFeature>()
        .Component<BottomBarButtonController>()
        .Component<BottomBarController>();
}

}  // namespace Tarnwell::UI::BottomBar

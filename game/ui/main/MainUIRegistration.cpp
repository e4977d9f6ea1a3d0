/*
 * Adds the main screen's widget component types to the registry in one chained call, and keeps no
 * state of its own.
 */
#include "game/ui/main/MainUIRegistration.h"

#include "game/ui/main/ChangeEnergyMaxPoolAlert.h"
#include "game/ui/main/EnergyController.h"
#include "game/ui/main/EnergyPanel.h"
#include "game/ui/main/ItemInfoPanel.h"
#include "game/ui/main/ProPanelController.h"
#include "game/ui/main/SkeletonOrImageController.h"
#include "game/ui/main/SkeletonOrSpriteController.h"
#include "game/ui/main/TimerController.h"
#include "game/ui/main/UIItemViewController.h"

namespace Tarnwell::Game::UI::Main {

void MainUIRegistration::Register(ZazeZode::Core::Registry& registry) {
    // SkeletalPictureLoad is not in the chain: it is a plain class that the two skeleton-or
    // controllers hold by value, not a component.
    registry.Component<UIItemViewController>()
        .Component<SkeletonOrImageController>()
        .Component<SkeletonOrSpriteController>()
        .Component<TimerController>()
        .Component<ItemInfoPanel>()
        .Component<EnergyController>()
        .Component<EnergyPanel>()
        .Component<ChangeEnergyMaxPoolAlert>()
        .Component<ProPanelController>();
}

}  // namespace Tarnwell::Game::UI::Main

/*
 * Registers both alert components, but gives a screen key and prefab only to FeedAlert, since
 * NotEmptySlotAlert is a component that listens on behalf of a screen and is not one itself.
 */
#include "game/ui/alerts/AlertsRegistration.h"

#include "game/data/keys/GameOrderKeys.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/ui/alerts/FeedAlertScreen.h"
#include "game/ui/alerts/NotEmptySlotAlert.h"

namespace Tarnwell::Game::UI::Alerts {

using ZazeZode::Game::GameOrderKeys;
using ZazeZode::Game::ScreenKeys;

void AlertsRegistration::Register(ZazeZode::Core::Registry& registry) {
    registry.Component<FeedAlertScreen>().Component<NotEmptySlotAlert>();
    registry.Screen(ScreenKeys::AlertOrder::FeedAlert, "FeedAlert", GameOrderKeys::AlertOrder,
                    "prefabs/alerts/FeedAlertScreen");
}

}  // namespace Tarnwell::Game::UI::Alerts

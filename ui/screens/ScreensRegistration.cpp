#include "ui/screens/ScreensRegistration.h"

#include "ui/screens/CoreOrderKeys.h"
#include "ui/screens/CoreScreenKeys.h"
#include "ui/screens/ErrorScreen.h"
#include "ui/screens/NotificationScreen.h"
#include "ui/screens/ScreenLifetimeScope.h"

namespace ZazeZode::UI {

void ScreensRegistration::Register(Core::Registry& registry) {
    registry.Component<ScreenLifetimeScope>()
        .Component<ErrorScreen>()
        .Component<NotificationScreen>();

    registry.Order(CoreOrderKeys::MainOrder, "MainOrder")
        .Order(CoreOrderKeys::AlertOrder, "AlertOrder")
        .Order(CoreOrderKeys::LoadingOrder, "LoadingOrder")
        .Order(CoreOrderKeys::TutorialOrder, "TutorialOrder")
        .Order(CoreOrderKeys::AlertErrorOrder, "AlertErrorOrder")
        .Order(CoreOrderKeys::NotificationOrder, "NotificationOrder");

    registry.Screen(CoreScreenKeys::AlertErrorOrder::ErrorAlert, "ErrorAlert",
                    CoreOrderKeys::AlertErrorOrder, "prefabs/screens/ErrorScreen");
    registry.Screen(CoreScreenKeys::NotificationOrder::NotificationScreen, "NotificationScreen",
                    CoreOrderKeys::NotificationOrder, "prefabs/screens/NotificationScreen");
}

}  // namespace ZazeZode::UI

#include "ui/screens/ScreensComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "ui/screens/ErrorScreen.h"
#include "ui/screens/NotificationScreen.h"
#include "ui/screens/ScreenLifetimeScope.h"

namespace ZazeZode::UI {

void RegisterScreensComponents(Platform::ComponentRegistry& registry) {
    registry.Register<ScreenLifetimeScope>();
    registry.Register<ErrorScreen>();
    registry.Register<NotificationScreen>();
}

}  // namespace ZazeZode::UI

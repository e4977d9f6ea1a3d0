#include "ui/widgets/WidgetsComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "ui/widgets/OrthographicScaler.h"
#include "ui/widgets/ScaleSetup.h"

namespace ZazeZode::UI {

void RegisterWidgetsComponents(Platform::ComponentRegistry& registry) {
    registry.Register<ScaleSetup>();
    registry.Register<OrthographicScaler>();
}

}  // namespace ZazeZode::UI

/*
 * Adds the same four component classes as RegisterDebugComponents, but to the composition
 * registry, whose Component call returns an object the next call chains on.
 */
#include "debug/sheet/DebugRegistration.h"

#include "debug/module/DebugController.h"
#include "debug/module/DebugLifetimeScope.h"
#include "debug/sheet/PagesInitializer.h"
#include "platform/debugsheet/DebugSheet.h"

namespace ZazeZode::Modules::Debug {

void DebugRegistration::Register(Core::Registry& registry) {
    registry.Component<Platform::DebugSheet>()
        .Component<DebugLifetimeScope>()
        .Component<PagesInitializer>()
        .Component<DebugController>();
}

}  // namespace ZazeZode::Modules::Debug

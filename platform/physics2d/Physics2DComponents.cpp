#include "platform/physics2d/Physics2DComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"

namespace Platform {

void RegisterPhysics2DComponents(ComponentRegistry& registry) {
    registry.Register<BoxCollider2D>();
    registry.Register<CircleCollider2D>();
}

}  // namespace Platform

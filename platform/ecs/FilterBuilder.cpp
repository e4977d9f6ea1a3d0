#include "platform/ecs/FilterBuilder.h"

#include "platform/ecs/World.h"

namespace Platform {

Filter FilterBuilder::Build() const {
    return world_->BuildFilter(include_, exclude_);
}

}  // namespace Platform

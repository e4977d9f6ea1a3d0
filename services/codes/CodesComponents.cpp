#include "services/codes/CodesComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "services/codes/BonusCodeScreen.h"

namespace ZazeZode::Modules::KALDOCodes {

void RegisterCodesComponents(Platform::ComponentRegistry& registry) {
    registry.Register<BonusCodeScreen>();
}

}  // namespace ZazeZode::Modules::KALDOCodes

#include "services/codes/CodesRegistration.h"

#include "services/codes/BonusCodeScreen.h"
#include "ui/screens/CoreOrderKeys.h"
#include "ui/settings/SettingsModuleScreenKeys.h"

namespace ZazeZode::Modules::KALDOCodes {

void CodesRegistration::Register(Core::Registry& registry) {
    registry.Component<BonusCodeScreen>();
    registry.Screen(Settings::SettingsModuleScreenKeys::AlertOrder::BonusCode, "BonusCode",
                    UI::CoreOrderKeys::AlertOrder, "prefabs/online/BonusCodeScreen");
}

}  // namespace ZazeZode::Modules::KALDOCodes

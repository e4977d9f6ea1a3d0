#pragma once

#include "core/keys/ScreenKey.h"

namespace ZazeZode::Modules::Settings {

// The screens of the settings module.
struct SettingsModuleScreenKeys {
    struct AlertOrder {
        static inline const Core::ScreenKey Settings{"cf35538b-2d13-4b90-812a-2d02289f571f"};
        static inline const Core::ScreenKey Language{"4c414cc9-48f3-4af5-843b-662be7621bda"};
        static inline const Core::ScreenKey BonusCode{"0fb1f8d6-c7b9-48ce-9d64-6e71304f960d"};
    };
};

}  // namespace ZazeZode::Modules::Settings

#pragma once

#include "core/composition/Registry.h"

namespace ZazeZode::Modules::Settings {

// The settings module's part of the program: the settings and language screens and their parts.
class SettingsRegistration {
public:
    static void Register(Core::Registry& registry);
};

}  // namespace ZazeZode::Modules::Settings

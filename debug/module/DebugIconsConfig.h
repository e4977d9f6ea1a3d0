#pragma once

#include <string>
#include <vector>

#include "debug/module/IconData.h"
#include "platform/json/JsonFields.h"

namespace ZazeZode::Modules::Debug {

// A named group of debug icons.
struct DebugIconsConfig {
    std::string GroupName;
    std::vector<IconData> Icons;

    void VisitFields(Platform::JsonFields& fields) {
        fields("GroupName", GroupName)("Icons", Icons);
    }
};

}  // namespace ZazeZode::Modules::Debug

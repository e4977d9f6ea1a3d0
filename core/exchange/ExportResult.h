#pragma once

#include <string>

#include "platform/json/JsonFields.h"

namespace ZazeZode::Core {

// The save server's answer to an export.
struct ExportResult {
    std::string Test;

    void VisitFields(Platform::JsonFields& fields) { fields("Test", Test); }
};

}  // namespace ZazeZode::Core

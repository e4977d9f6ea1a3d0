#pragma once

#include <filesystem>

#include "common/utils/AsyncResult.h"
#include "platform/json/JsonFields.h"

namespace ZazeZode::Modules::Debug {

// Whether this deployment has the debug menu at all: the "debug_menu" object of
// <content>/settings/deployment.json. A release that leaves it out has no debug module, no
// menu and no code that can switch one on.
struct DebugMenuSettings {
    static constexpr const char* SectionName = "debug_menu";

    bool Included = true;

    void VisitFields(Platform::JsonFields& fields) { fields("included", Included); }

    // A missing file or section gives the defaults; a file that cannot be read or does not
    // fit fails.
    static Common::Utils::AsyncResult<DebugMenuSettings> Load(
        const std::filesystem::path& contentDir);
};

}  // namespace ZazeZode::Modules::Debug

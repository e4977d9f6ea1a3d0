#pragma once

#include <filesystem>
#include <string>

#include "common/utils/AsyncResult.h"
#include "platform/json/JsonFields.h"

namespace ZazeZode::Core {

// The two salts of the state coder, deployment settings read from
// <content>/settings/deployment.json. The defaults are the values that file ships with, so
// a missing file reads and writes the same states. Changing either value makes every state
// stored before unreadable.
struct CoderSettings {
    static constexpr const char* ContentPath = "settings/deployment.json";
    static constexpr std::size_t BuiltInSaltLength = 32;

    // The coder's own part: 32 printable ASCII characters.
    std::string BuiltInSalt = "3M:s=Qx!6!icOgaB=AXxXu8_+p7uP@;3";
    // The project's part, the files module's salt; empty when not set.
    std::string Salt;

    void VisitFields(Platform::JsonFields& fields) {
        fields("built_in_salt", BuiltInSalt)("salt", Salt);
    }

    // The settings of the content folder. A missing file gives the defaults; a file that
    // cannot be read, is not JSON or holds a built-in salt of the wrong form fails, so a
    // broken deployment never writes states no other build can read.
    static Common::Utils::AsyncResult<CoderSettings> Load(const std::filesystem::path& contentDir);
};

}  // namespace ZazeZode::Core

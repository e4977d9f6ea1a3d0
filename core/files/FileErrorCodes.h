#pragma once

#include <cstdint>

namespace ZazeZode::Core {

// Codes of the files manager's failed results; the coder's failures carry 1 as well.
struct FileErrorCodes {
    static constexpr std::int64_t FileMissing = 1;
    // Anything else the file system refused: permissions, a full disk, a folder in the way.
    static constexpr std::int64_t IOError = 2;
};

}  // namespace ZazeZode::Core

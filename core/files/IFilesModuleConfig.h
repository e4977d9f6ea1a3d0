#pragma once

#include <string>

namespace ZazeZode::Core {

// Settings of the files module.
class IFilesModuleConfig {
public:
    virtual ~IFilesModuleConfig() = default;

    // The project's part of the state coder's integrity salt; empty when not set.
    virtual const std::string& Salt() const = 0;
};

}  // namespace ZazeZode::Core

#pragma once

#include <string>

namespace ZazeZode::Core {

// Settings of the save module.
class ISaveModuleConfig {
public:
    virtual ~ISaveModuleConfig() = default;
    // The save folder's name under the data folder.
    virtual std::string SaveFolder() const = 0;
};

}  // namespace ZazeZode::Core

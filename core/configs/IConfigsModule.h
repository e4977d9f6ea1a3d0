#pragma once

#include <vector>

#include "core/configs/ConfigText.h"

namespace ZazeZode::Core {

// Where the configs manager takes its texts from.
class IConfigsModule {
public:
    virtual ~IConfigsModule() = default;

    // Throws when the texts cannot be read; the manager reports that as its failure.
    virtual std::vector<ConfigText> DefaultConfigs() const = 0;
};

}  // namespace ZazeZode::Core

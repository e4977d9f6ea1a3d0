#pragma once

#include <string>
#include <string_view>

#include "core/contracts/app/IManager.h"

namespace ZazeZode::Core {

class IConfigsManager : public IManager {
public:
    // The text of that name (exact match); empty when there is none.
    virtual std::string GetConfig(std::string_view fileName) const = 0;
};

}  // namespace ZazeZode::Core

#pragma once

#include <string>

namespace ZazeZode::Core {

// One named JSON text of the design data.
struct ConfigText {
    std::string Name;
    std::string Text;
};

}  // namespace ZazeZode::Core

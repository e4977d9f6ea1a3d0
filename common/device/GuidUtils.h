#pragma once

#include <string>

namespace ZazeZode::Common {

class GuidUtils {
public:
    // A new random (version 4) GUID as 32 lower-case hex digits without dashes, drawn from the
    // system's random source.
    static std::string Generate();
};

}  // namespace ZazeZode::Common

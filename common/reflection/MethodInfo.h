#pragma once

#include <any>
#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "common/reflection/ParameterInfo.h"

namespace ZazeZode::Common {

// A method of a registered type; static methods ignore the object.
struct MethodInfo {
    std::string name;
    int flags = 0;
    std::vector<ParameterInfo> parameters;
    // The attributes the method carries (marker objects, each of its own type).
    std::vector<std::any> attributes;
    // A generic method: invoke calls it with its registered type as the type argument.
    bool generic = false;
    // Throws std::bad_any_cast when an argument is not of its parameter's type.
    std::function<std::any(void* object, const std::vector<std::any>& arguments)> invoke;

    bool HasMarker(std::type_index marker) const {
        for (const std::any& carried : attributes) {
            if (std::type_index(carried.type()) == marker) return true;
        }
        return false;
    }
};

}  // namespace ZazeZode::Common

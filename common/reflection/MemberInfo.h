#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

namespace ZazeZode::Common {

// A field or property of a registered type. An empty std::any stands for null.
struct MemberInfo {
    enum class Kind { Field, Property };

    std::string name;
    Kind kind = Kind::Field;
    int flags = 0;
    // The field's value, or the property's getter; empty for a member that cannot be read.
    std::function<std::any(const void* object)> get;
    // The field, or the storage field of an automatic property (written without running a
    // setter); empty for a property without storage.
    std::function<void(void* object, const std::any& value)> set;
    // The attributes the member carries (marker objects, each of its own type).
    std::vector<std::any> attributes;
};

}  // namespace ZazeZode::Common

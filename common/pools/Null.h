#pragma once
// A type with no members, for places that need a type but carry no value.

namespace ZazeZode::Common {

struct Null {
    bool operator==(const Null&) const = default;
};

}  // namespace ZazeZode::Common

#pragma once
// The identity of a type inside the container: the address of one function-local static per
// type, so a lookup hashes a pointer instead of a type name. The record also carries a way to
// describe the type, for error messages only.

#include <string>

#include "platform/types/TypeName.h"

namespace Platform {

struct ServiceType {
    std::string (*Describe)();
};

template <class T>
const ServiceType& ServiceTypeOf() {
    // Constant-initialised: no guard on the resolve path. Never merged with another type's
    // record, as each holds a different function.
    static const ServiceType type{&DescribeType<T>};
    return type;
}

}  // namespace Platform

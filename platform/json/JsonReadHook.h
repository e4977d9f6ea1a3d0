#pragma once
// A reading pass's way to take over values of chosen C++ types wherever they occur in it,
// nested ones included (lenient readers of loosely typed answers). Asked before each value's
// own codec; it holds no state of the pass.

#include <typeindex>

#include "platform/json/JsonValue.h"

namespace Platform {

class JsonReader;

class IJsonReadHook {
public:
    virtual ~IJsonReadHook() = default;

    // Reads `in` into `target`, an object of exactly `type`, and gives true; or gives false
    // to leave the value to its codec. Throws JsonError.
    virtual bool TryRead(std::type_index type, void* target, const JsonValue& in,
                         const JsonReader& reader) const = 0;

protected:
    IJsonReadHook() = default;
    IJsonReadHook(const IJsonReadHook&) = default;
    IJsonReadHook& operator=(const IJsonReadHook&) = default;
};

}  // namespace Platform

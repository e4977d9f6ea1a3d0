#pragma once
// Reading and writing settings of a JSON record. Type names follow the JSON layer's one rule:
// a "$type" tag is written and read only where a value's class differs from the declared
// one. The converters apply, first match wins, to the members a record reads through Read.

#include <memory>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "common/net/JsonConverter.h"
#include "platform/json/JsonReader.h"
#include "platform/json/JsonValue.h"

namespace ZazeZode::Common::Utils {

struct JsonSettings {
    Platform::JsonReadOptions ReadOptions;
    // Compact text below 0.
    int Indent = -1;
    std::vector<std::shared_ptr<const JsonConverter>> Converters;

    // The first converter that reads `type`, or null.
    const JsonConverter* FindReader(std::type_index type) const {
        for (const auto& converter : Converters) {
            if (converter && converter->CanRead() && converter->CanConvert(type))
                return converter.get();
        }
        return nullptr;
    }

    // Reads `token` into `target` through its converter, or by its own JSON codec.
    template <class U>
    void Read(U& target, const Platform::JsonValue& token) const {
        if (const JsonConverter* converter = FindReader(std::type_index(typeid(U)))) {
            converter->ReadJson(token, &target, *this);
        } else {
            Platform::JsonReader(ReadOptions).Read(target, token);
        }
    }
};

}  // namespace ZazeZode::Common::Utils

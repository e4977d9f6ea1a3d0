#pragma once
// Reading and writing settings of a JSON record. Type names follow the JSON layer's one rule:
// a "$type" tag is written and read only where a value's class differs from the declared
// one. The converters apply, first match wins, to every value a pass through Read meets
// whose C++ type they convert, the value handed to Read and nested ones alike.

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

    // Reads `token` into `target`, each value through its converter or its own JSON codec.
    template <class U>
    void Read(U& target, const Platform::JsonValue& token) const {
        const ConverterHook hook(*this);
        Platform::JsonReader(ReadOptions, &hook).Read(target, token);
    }

private:
    // Hands the values the converters read to them, with these settings.
    class ConverterHook final : public Platform::IJsonReadHook {
    public:
        explicit ConverterHook(const JsonSettings& settings) : settings_(&settings) {}
        bool TryRead(std::type_index type, void* target, const Platform::JsonValue& in,
                     const Platform::JsonReader&) const override {
            const JsonConverter* converter = settings_->FindReader(type);
            if (converter == nullptr) return false;
            converter->ReadJson(in, target, *settings_);
            return true;
        }

    private:
        const JsonSettings* settings_;
    };
};

}  // namespace ZazeZode::Common::Utils

#pragma once
// A converter takes over reading (and optionally writing) of one C++ type where the JSON
// settings route a member through them (JsonSettings::Read). Converters are stateless and
// shared between settings objects.

#include <stdexcept>
#include <typeindex>
#include <typeinfo>

#include "platform/json/JsonValue.h"

namespace ZazeZode::Common::Utils {

struct JsonSettings;

// What a read-only converter raises when asked to write.
class NotImplementedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class JsonConverter {
public:
    virtual ~JsonConverter() = default;

    virtual bool CanConvert(std::type_index type) const = 0;
    virtual bool CanRead() const { return true; }
    virtual bool CanWrite() const { return true; }

    // `target` points to an object of a type CanConvert accepts. Throws Platform::JsonError.
    virtual void ReadJson(const Platform::JsonValue& token, void* target,
                          const JsonSettings& settings) const = 0;
    virtual void WriteJson(const void* value, Platform::JsonValue& out,
                           const JsonSettings& settings) const = 0;
};

// A converter for exactly the type U.
template <class U>
class JsonConverterOf : public JsonConverter {
public:
    bool CanConvert(std::type_index type) const override {
        return type == std::type_index(typeid(U));
    }

    void ReadJson(const Platform::JsonValue& token, void* target,
                  const JsonSettings& settings) const override {
        Read(token, *static_cast<U*>(target), settings);
    }
    void WriteJson(const void* value, Platform::JsonValue& out,
                   const JsonSettings& settings) const override {
        Write(*static_cast<const U*>(value), out, settings);
    }

protected:
    virtual void Read(const Platform::JsonValue& token, U& existing,
                      const JsonSettings& settings) const = 0;
    virtual void Write(const U&, Platform::JsonValue&, const JsonSettings&) const {
        throw NotImplementedError("this converter only reads");
    }
};

}  // namespace ZazeZode::Common::Utils

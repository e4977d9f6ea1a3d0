#pragma once
// The context of one reading pass: its options and an optional hook, handed down to every
// codec so that nested values (and custom readers of single members) are read the way the
// rest of the pass is. It holds no mutable state; one reader may serve several threads at
// once. The hook must outlive the reader.

#include <cstddef>
#include <string_view>
#include <utility>

#include "platform/json/JsonError.h"
#include "platform/json/JsonReadHook.h"
#include "platform/json/JsonReadOptions.h"
#include "platform/json/JsonValue.h"

namespace Platform {

class JsonNode;
class JsonReader;
class JsonTextWriter;

namespace JsonDetail {

template <class T>
void WriteValue(const T& value, JsonValue& out);
// The same value written as text, as Dump would write what WriteValue builds.
template <class T>
void WriteText(const T& value, JsonTextWriter& out);
template <class Derived, class Entry>
void WriteTaggedText(const Derived& value, const Entry& entry, JsonTextWriter& out);
template <class T, class In>
void ReadValue(T& target, const In& in, const JsonReader& reader);
template <class T, class In>
void ReadMember(T& member, const In& in, const JsonReader& reader);

// The library's own exceptions only come out of custom forms; they become ours, so every
// failure of a read carries its path.
JsonError FromLibrary(const nlohmann::json::exception& error);

template <class F>
decltype(auto) Guarded(F&& read) {
    try {
        return std::forward<F>(read)();
    } catch (const nlohmann::json::exception& error) {
        throw FromLibrary(error);
    }
}

template <class F>
decltype(auto) AtMember(std::string_view name, F&& read) {
    try {
        return std::forward<F>(read)();
    } catch (JsonError& error) {
        error.PrependMember(name);
        throw;
    } catch (const nlohmann::json::exception& error) {
        JsonError ours = FromLibrary(error);
        ours.PrependMember(name);
        throw ours;
    }
}

template <class F>
decltype(auto) AtIndex(std::size_t index, F&& read) {
    try {
        return std::forward<F>(read)();
    } catch (JsonError& error) {
        error.PrependIndex(index);
        throw;
    } catch (const nlohmann::json::exception& error) {
        JsonError ours = FromLibrary(error);
        ours.PrependIndex(index);
        throw ours;
    }
}

}  // namespace JsonDetail

class JsonReader {
public:
    explicit JsonReader(JsonReadOptions options = {}, const IJsonReadHook* hook = nullptr)
        : options_(options), hook_(hook) {}

    const JsonReadOptions& Options() const { return options_; }
    // Null when the pass has none.
    const IJsonReadHook* Hook() const { return hook_; }

    // Reads `value` into `target` by target's codec; throws JsonError.
    template <class T>
    void Read(T& target, const JsonValue& value) const {
        JsonDetail::ReadValue(target, value, *this);
    }
    // The same from a parsed text's node, with the same values and the same errors.
    template <class T>
    void Read(T& target, const JsonNode& value) const {
        JsonDetail::ReadValue(target, value, *this);
    }

private:
    JsonReadOptions options_;
    const IJsonReadHook* hook_ = nullptr;
};

}  // namespace Platform

#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/json/JsonKey.h"
#include "platform/json/JsonValue.h"

namespace Platform {
class JsonNode;
class JsonTextWriter;
}  // namespace Platform

namespace ZazeZode::Core {

// Names one thing of the design data by its text (a GUID in the generated tables, though
// nothing checks the form). Keys of different kinds with the same text are equal; a key
// without text equals nothing, itself included. A missing key is a null Key pointer.
class Key {
public:
    Key() = default;
    Key(std::string value) : value_(std::move(value)) {}
    Key(const char* value) : value_(value ? std::optional<std::string>(value) : std::nullopt) {}
    Key(std::optional<std::string> value) : value_(std::move(value)) {}

    // Polymorphic so that the name cache can tell the kind behind a Key&.
    virtual ~Key() = default;
    Key(const Key&) = default;
    Key(Key&&) noexcept = default;
    Key& operator=(const Key&) = default;
    Key& operator=(Key&&) noexcept = default;

    bool HasValue() const { return value_.has_value(); }
    const std::optional<std::string>& Value() const { return value_; }

    // Ordinal substring test; a key without text contains nothing.
    bool Contains(std::string_view text) const;
    // The text; empty when the key has none.
    std::string ToString() const { return value_.value_or(std::string()); }
    operator std::string() const { return ToString(); }

    // This key has a text and the other's is the same.
    bool Equals(const Key& other) const {
        return value_ && other.value_ && *value_ == *other.value_;
    }
    // A missing other key is never equal.
    bool Equals(const Key* other) const { return other != nullptr && Equals(*other); }
    // Texts compared as they are: no text equals no text.
    bool Equals(const std::optional<std::string>& text) const { return value_ == text; }
    bool Equals(std::string_view text) const { return value_ && *value_ == text; }

    // 0 for a key without text.
    std::size_t GetHashCode() const;

    // The equality of possibly missing keys: two missing keys are equal, a missing and a
    // present one are not, and otherwise as Equals.
    static bool Equal(const Key* left, const Key* right) {
        if (left == nullptr || right == nullptr) return left == right;
        return left->Equals(*right);
    }
    static std::optional<std::string> ToText(const Key* key) {
        return key ? key->value_ : std::nullopt;
    }

    friend bool operator==(const Key& left, const Key& right) { return left.Equals(right); }

    // {"value": text}; no text is written as null.
    void WriteJson(Platform::JsonValue& out) const;
    // The same form, written straight as text.
    void WriteJsonText(Platform::JsonTextWriter& out) const;
    // Throws Platform::JsonError on anything but such an object or null.
    void ReadJson(const Platform::JsonValue& in);
    // The same form in a parsed text, read where it lies.
    void ReadJson(const Platform::JsonNode& in);

protected:
    std::optional<std::string> value_;

private:
    template <class In>
    void ReadForm(const In& in);
};

template <class K>
concept KeyKind = std::derived_from<K, Key>;

}  // namespace ZazeZode::Core

template <ZazeZode::Core::KeyKind K>
struct std::hash<K> {
    std::size_t operator()(const K& key) const noexcept { return key.GetHashCode(); }
};

// Keys as member names of JSON maps (a map from currency to amount).
template <ZazeZode::Core::KeyKind K>
struct Platform::JsonKey<K> {
    static std::string ToText(const K& key) { return key.ToString(); }
    static bool FromText(std::string_view text, K& key) {
        key = K(std::string(text));
        return true;
    }
};

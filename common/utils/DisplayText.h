#pragma once
// The text form of a value as log lines and results show it: truth values as "True" and
// "False", numbers plainly, a missing reference as empty text, and a type's own ToString()
// where it has one.

#include <fmt/format.h>

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

namespace ZazeZode::Common::Utils {

template <class T>
concept HasToString = requires(const T& value) {
    { value.ToString() } -> std::convertible_to<std::string>;
};

template <class T>
std::string DisplayText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_arithmetic_v<T>) {
        return fmt::format("{}", value);
    } else if constexpr (std::is_convertible_v<const T&, std::string>) {
        return std::string(value);
    } else if constexpr (HasToString<T>) {
        return value.ToString();
    } else if constexpr (requires {
                             value.get();
                             *value;
                         }) {
        return value ? DisplayText(*value) : std::string();
    } else if constexpr (requires {
                             value.has_value();
                             *value;
                         }) {
        return value.has_value() ? DisplayText(*value) : std::string();
    } else {
        return std::string();
    }
}

}  // namespace ZazeZode::Common::Utils

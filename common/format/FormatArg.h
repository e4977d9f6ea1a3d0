#pragma once
// One argument of a composite format: a number, a truth value, a text or a date. Texts are
// held by view, so an argument lives no longer than the call that formats it.

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "common/format/DateTime.h"
#include "common/format/NumberCulture.h"

namespace ZazeZode::Common {

class FormatArg {
public:
    FormatArg(bool value) : value_(value) {}
    FormatArg(char value) : value_(std::string_view(&storage_, 1)), storage_(value) {}
    template <std::signed_integral T>
    requires(!std::same_as<T, char>) FormatArg(T value)
        : value_(static_cast<std::int64_t>(value)) {}
    template <std::unsigned_integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) FormatArg(T value)
        : value_(static_cast<std::uint64_t>(value)) {}
    FormatArg(float value) : value_(value) {}
    FormatArg(double value) : value_(value) {}
    FormatArg(std::string_view value) : value_(value) {}
    FormatArg(const char* value) : value_(std::string_view(value)) {}
    FormatArg(const std::string& value) : value_(std::string_view(value)) {}
    FormatArg(const DateTime& value) : value_(value) {}

    FormatArg(const FormatArg&) = delete;
    FormatArg& operator=(const FormatArg&) = delete;

    // Texts and truth values ignore the format ("True", "False").
    std::string Format(std::string_view format, const NumberCulture& culture) const;

private:
    std::variant<bool, std::int64_t, std::uint64_t, float, double, std::string_view, DateTime>
        value_;
    char storage_ = 0;
};

}  // namespace ZazeZode::Common

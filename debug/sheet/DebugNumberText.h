#pragma once
// The numbers typed into a debug page: a whole decimal number of the field's width, with
// blanks around it and a leading sign allowed. Anything else (empty, a sign alone, a fraction,
// out of range) is no number, and the field keeps its value.

#include <charconv>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>

namespace ZazeZode::Modules::Debug {

struct DebugNumberText {
    template <std::signed_integral T>
    static std::optional<T> Parse(std::string_view text) {
        constexpr std::string_view blanks = " \t\r\n";
        const std::size_t first = text.find_first_not_of(blanks);
        if (first == std::string_view::npos) return std::nullopt;
        text = text.substr(first, text.find_last_not_of(blanks) - first + 1);
        if (text.front() == '+') {
            text.remove_prefix(1);
            if (text.empty() || text.front() == '-' || text.front() == '+') return std::nullopt;
        }
        T value{};
        const char* end = text.data() + text.size();
        const std::from_chars_result read = std::from_chars(text.data(), end, value);
        if (read.ec != std::errc() || read.ptr != end) return std::nullopt;
        return value;
    }

    template <std::signed_integral T>
    static std::string Format(T value) {
        return std::to_string(value);
    }
};

}  // namespace ZazeZode::Modules::Debug

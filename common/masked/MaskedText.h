#pragma once
// Reading the text form "hash|stored|key" of masked numbers.

#include <gmpxx.h>

#include <array>
#include <charconv>
#include <concepts>
#include <cstddef>
#include <optional>
#include <string_view>

namespace ZazeZode::Common::MaskedText {

// The first three parts of a text split at '|', and how many parts it has in all.
struct Parts {
    std::array<std::string_view, 3> part{};
    std::size_t count = 0;
};

Parts Split(std::string_view text);

// Surrounding white space and one leading sign are allowed; anything else, or a number
// beyond the type, is none.
std::string_view TrimSpaces(std::string_view text);

template <std::signed_integral Int>
std::optional<Int> ParseInteger(std::string_view text) {
    text = TrimSpaces(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    Int value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<mpz_class> ParseBigInteger(std::string_view text);

}  // namespace ZazeZode::Common::MaskedText

#pragma once
// Lenient parsing of texts from design data and tools: a failure gives 0, false or the
// enumeration's first declared value instead of an error. This program's current culture
// is the invariant one, so a number parses the same on every desktop, whatever the user's
// locale; the "fr-FR" culture (comma decimals) is read from ICU once.

#include <charconv>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "common/extensions/EnumEntry.h"

namespace ZazeZode::Common {

class ParseExtensions {
public:
    static std::int32_t IntParse(std::string_view text);
    // Blanks around and a leading sign are allowed; out-of-range numbers fail.
    static bool TryIntParse(std::string_view text, std::int32_t& value);

    static float FloatParse(std::string_view text);
    // Tries the current culture (blanks, sign, decimal point, exponent and thousands
    // separators), then "fr-FR" with a decimal comma only. The invariant culture's own try
    // between them accepts nothing more while the current culture is the invariant one.
    static bool TryFloatParse(std::string_view text, float& value);

    static bool BoolParse(std::string_view text);
    // "true" or "false" in any letter case, blanks around ignored.
    static bool TryBoolParse(std::string_view text, bool& value);

    // The value named, or numbered, by the text; otherwise the first declared value.
    template <DescribedEnum T>
    static T EnumParse(std::string_view text) {
        const std::string_view trimmed = Trim(text);
        bool first = true;
        T fallback{};
        for (const EnumEntry<T>& entry : EnumEntries(T{})) {
            if (first) fallback = entry.value;
            first = false;
            if (entry.name == trimmed) return entry.value;
        }
        using Underlying = std::underlying_type_t<T>;
        using Wide = std::conditional_t<std::is_signed_v<Underlying>, std::int64_t, std::uint64_t>;
        Wide number = 0;
        if (TryWholeNumber(trimmed, number) && std::in_range<Underlying>(number)) {
            return static_cast<T>(static_cast<Underlying>(number));
        }
        return fallback;
    }

    // The text read as T: text unchanged, 32-bit integer, float, truth value or an
    // enumeration by the parsers above; any other type its default value.
    template <class T>
    static T ValueParse(std::string_view text) {
        if constexpr (std::is_same_v<T, std::string>) {
            return std::string(text);
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
            return IntParse(text);
        } else if constexpr (std::is_same_v<T, float>) {
            return FloatParse(text);
        } else if constexpr (std::is_same_v<T, bool>) {
            return BoolParse(text);
        } else if constexpr (DescribedEnum<T>) {
            return EnumParse<T>(text);
        } else {
            return T{};
        }
    }

private:
    static std::string_view Trim(std::string_view text);

    template <class Wide>
    static bool TryWholeNumber(std::string_view text, Wide& number) {
        if (!text.empty() && text.front() == '+') text.remove_prefix(1);
        if (text.empty() || text.front() == '+') return false;
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, number);
        return error == std::errc() && stop == end;
    }
};

}  // namespace ZazeZode::Common

#include "common/net/BoolJsonConverter.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace ZazeZode::Common::Utils {

namespace {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view space = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

bool EqualsIgnoringCase(std::string_view text, std::string_view word) {
    if (text.size() != word.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != word[i]) return false;
    }
    return true;
}

}  // namespace

void BoolJsonConverter::ReadValue(const Platform::JsonValue& token, bool& existing) {
    if (token.is_boolean()) {
        existing = token.get<bool>();
    } else if (token.is_number_unsigned()) {
        existing = token.get<std::uint64_t>() > 0;
    } else if (token.is_number_integer()) {
        existing = token.get<std::int64_t>() > 0;
    } else if (token.is_number_float()) {
        existing = token.get<double>() > 0.0;
    } else if (token.is_string()) {
        const std::string_view text = Trim(token.get_ref<const std::string&>());
        if (EqualsIgnoringCase(text, "true")) {
            existing = true;
        } else if (EqualsIgnoringCase(text, "false")) {
            existing = false;
        } else {
            std::string_view digits = text;
            if (digits.starts_with('+')) digits.remove_prefix(1);
            std::int32_t number = 0;
            const auto [end, error] =
                std::from_chars(digits.data(), digits.data() + digits.size(), number);
            if (error == std::errc() && end == digits.data() + digits.size() && !digits.empty()) {
                existing = number > 0;
            }
        }
    }
}

void BoolJsonConverter::Read(const Platform::JsonValue& token, bool& existing,
                             const JsonSettings&) const {
    ReadValue(token, existing);
}

}  // namespace ZazeZode::Common::Utils

#pragma once
// How a map key becomes a JSON member name and back. Texts and integers (decimal) are
// built in; specialise for other key types (an enumeration written by name, a GUID key):
//   template <> struct JsonKey<CurrencyKind> {
//       static std::string ToText(const CurrencyKind& key);
//       static bool FromText(std::string_view text, CurrencyKind& key);  // false: not a key
//   };

#include <charconv>
#include <concepts>
#include <string>
#include <string_view>

namespace Platform {

template <class K>
struct JsonKey {};

template <class K>
concept JsonKeyType = requires(const K& key, K& target, std::string_view text) {
    { JsonKey<K>::ToText(key) } -> std::convertible_to<std::string>;
    { JsonKey<K>::FromText(text, target) } -> std::same_as<bool>;
};

template <>
struct JsonKey<std::string> {
    static const std::string& ToText(const std::string& key) { return key; }
    static bool FromText(std::string_view text, std::string& key) {
        key.assign(text);
        return true;
    }
};

template <class K>
requires std::integral<K> &&(!std::same_as<K, bool>)struct JsonKey<K> {
    static std::string ToText(const K& key) { return std::to_string(key); }
    static bool FromText(std::string_view text, K& key) {
        K parsed{};
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        if (error != std::errc() || end != text.data() + text.size()) return false;
        key = parsed;
        return true;
    }
};

}  // namespace Platform

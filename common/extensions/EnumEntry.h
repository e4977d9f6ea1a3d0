#pragma once
// How an enumeration lists its declared values and their names, for the helpers that need
// them (GetValues, GetEnumValue, EnumParse). It declares, next to itself, a function found
// by argument-dependent lookup that lists the entries in declaration order:
//
//   enum class Fruit { Apple = 1, Pear = 2 };
//   constexpr auto EnumEntries(Fruit) {
//       using ZazeZode::Common::EnumEntry;
//       return std::array{EnumEntry{Fruit::Apple, "Apple"}, EnumEntry{Fruit::Pear, "Pear"}};
//   }

#include <concepts>
#include <ranges>
#include <string_view>
#include <type_traits>

namespace ZazeZode::Common {

template <class T>
struct EnumEntry {
    T value;
    std::string_view name;
};

template <class T>
concept DescribedEnum = std::is_enum_v<T> && requires {
    { EnumEntries(T{}) } -> std::ranges::range;
    requires std::same_as<std::ranges::range_value_t<decltype(EnumEntries(T{}))>, EnumEntry<T>>;
};

}  // namespace ZazeZode::Common

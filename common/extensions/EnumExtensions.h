#pragma once
// Flag arithmetic on any enumeration through its underlying bits, and the declared values
// and names of enumerations that list them (see EnumEntry.h).

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <vector>

#include "common/extensions/EnumEntry.h"

namespace ZazeZode::Common {

class EnumExtensions {
public:
    template <class T>
    static T AddFlag(T value, T flag) {
        return FromBits<T>(Bits(value) | Bits(flag));
    }
    template <class T>
    static T RemoveFlag(T value, T flag) {
        return FromBits<T>(Bits(value) & ~Bits(flag));
    }
    template <class T>
    static void SetFlag(T& value, T flag) {
        value = AddFlag(value, flag);
    }
    template <class T>
    static void ClearFlag(T& value, T flag) {
        value = RemoveFlag(value, flag);
    }
    // Any common bit; a flag of 0 is never contained.
    template <class T>
    static bool HasFlagUnsafe(T value, T flag) {
        return (Bits(value) & Bits(flag)) != 0;
    }
    // Two values of any enumerations, as 32-bit integers, share a bit.
    template <class A, class B>
    requires std::is_enum_v<A> && std::is_enum_v<B>
    static bool CheckFlag(A value, B other) {
        return (static_cast<std::int32_t>(value) & static_cast<std::int32_t>(other)) != 0;
    }

    // Every declared value ordered by value (as unsigned bits); aliases all appear.
    template <DescribedEnum T>
    static std::vector<T> GetValues() {
        std::vector<T> values;
        for (const EnumEntry<T>& entry : EnumEntries(T{})) values.push_back(entry.value);
        std::ranges::stable_sort(values, {}, [](T v) { return Bits(v); });
        return values;
    }

    template <DescribedEnum T>
    static std::vector<T> GetFlagsUnsafe(T value) {
        std::vector<T> flags;
        for (T declared : GetValues<T>()) {
            if (HasFlagUnsafe(value, declared)) flags.push_back(declared);
        }
        return flags;
    }

    template <class T>
    static std::int32_t GetFlagsCountUnsafe(T value) {
        return std::popcount(Bits(value));
    }

    // Bit j of byte i (least significant byte first) counts as i * 8 + j, ascending.
    template <class T>
    static std::vector<std::int32_t> GetBitIndexesUnsafe(T value) {
        std::vector<std::int32_t> indexes;
        const auto bits = Bits(value);
        for (std::int32_t index = 0; index < static_cast<std::int32_t>(sizeof(T) * 8); ++index) {
            if ((bits >> index) & 1u) indexes.push_back(index);
        }
        return indexes;
    }

    // The declared value named exactly by the text; the default value (0) when none is.
    template <DescribedEnum T>
    static T GetEnumValue(std::string_view text) {
        for (const EnumEntry<T>& entry : EnumEntries(T{})) {
            if (entry.name == text) return entry.value;
        }
        return T{};
    }

private:
    template <class T>
    using BitsOf = std::make_unsigned_t<std::underlying_type_t<T>>;

    template <class T>
    static BitsOf<T> Bits(T value) {
        static_assert(std::is_enum_v<T>, "EnumExtensions works on enumerations");
        static_assert(sizeof(T) == 1 || sizeof(T) == 2 || sizeof(T) == 4 || sizeof(T) == 8,
                      "Size does not match a known Enum backing type.");
        return static_cast<BitsOf<T>>(value);
    }
    template <class T>
    static T FromBits(BitsOf<T> bits) {
        return static_cast<T>(bits);
    }
};

}  // namespace ZazeZode::Common

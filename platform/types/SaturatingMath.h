#pragma once
// Sums and products of whole numbers clamped to the type's range instead of overflowing:
// debug jumps of years of seconds, amounts handed out by the thousand million.

#include <concepts>
#include <limits>

namespace Platform {

template <std::signed_integral T>
T SaturatingAdd(T left, T right) {
    T sum{};
    if (!__builtin_add_overflow(left, right, &sum)) return sum;
    return right > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T>
T SaturatingSubtract(T left, T right) {
    T difference{};
    if (!__builtin_sub_overflow(left, right, &difference)) return difference;
    return right < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T>
T SaturatingMultiply(T left, T right) {
    T product{};
    if (!__builtin_mul_overflow(left, right, &product)) return product;
    return (left < 0) == (right < 0) ? std::numeric_limits<T>::max()
                                     : std::numeric_limits<T>::min();
}

}  // namespace Platform

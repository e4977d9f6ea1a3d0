#pragma once
// Plain-value rules shared by the masked kinds. Integers wrap as two's complement does
// (never undefined), a zero divisor gives 0 and -1 negates; floating numbers follow IEEE;
// big integers are exact, and a zero divisor throws std::domain_error instead of the
// library's deliberate crash. Floating-to-integer conversions truncate toward zero,
// saturate at the ends of the range and take not-a-number as 0.

#include <gmpxx.h>

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <type_traits>

namespace ZazeZode::Common {

// Plain types by the widths the conversion tables speak of.
template <class T>
concept MaskedInt32 = std::signed_integral<T> && sizeof(T) <= 4 && !std::same_as<T, char>;
template <class T>
concept MaskedInt64 = std::signed_integral<T> && sizeof(T) == 8;
template <class T>
concept MaskedFloat = std::same_as<T, float> || std::same_as<T, double>;
// Plain operands a masked number mixes with in expressions.
template <class T>
concept MaskedOperand = MaskedInt32<T> || MaskedInt64<T> || MaskedFloat<T>;

// Per kind: its plain type, the plain types it takes implicitly, and whether other plain
// operands mix in with a plain result (a masked int plus a long is a long).
template <class Kind>
struct MaskedTraits;

namespace MaskedMath {

template <std::signed_integral T>
T Add(T a, T b) {
    using U = std::make_unsigned_t<T>;
    return static_cast<T>(static_cast<U>(a) + static_cast<U>(b));
}
template <std::signed_integral T>
T Subtract(T a, T b) {
    using U = std::make_unsigned_t<T>;
    return static_cast<T>(static_cast<U>(a) - static_cast<U>(b));
}
template <std::signed_integral T>
T Multiply(T a, T b) {
    using U = std::make_unsigned_t<T>;
    return static_cast<T>(static_cast<U>(a) * static_cast<U>(b));
}
template <std::signed_integral T>
T Negate(T a) {
    using U = std::make_unsigned_t<T>;
    return static_cast<T>(U{0} - static_cast<U>(a));
}
template <std::signed_integral T>
T Divide(T a, T b) {
    if (b == 0) return 0;
    if (b == -1) return Negate(a);
    return a / b;
}

template <std::floating_point T>
T Add(T a, T b) {
    return a + b;
}
template <std::floating_point T>
T Subtract(T a, T b) {
    return a - b;
}
template <std::floating_point T>
T Multiply(T a, T b) {
    return a * b;
}
template <std::floating_point T>
T Negate(T a) {
    return -a;
}
template <std::floating_point T>
T Divide(T a, T b) {
    return a / b;
}

inline mpz_class Add(const mpz_class& a, const mpz_class& b) {
    return a + b;
}
inline mpz_class Subtract(const mpz_class& a, const mpz_class& b) {
    return a - b;
}
inline mpz_class Multiply(const mpz_class& a, const mpz_class& b) {
    return a * b;
}
inline mpz_class Negate(const mpz_class& a) {
    return -a;
}
inline mpz_class Divide(const mpz_class& a, const mpz_class& b) {
    if (sgn(b) == 0) throw std::domain_error("Big integer division by zero");
    return a / b;  // truncates toward zero
}

template <std::signed_integral Int, std::floating_point Float>
Int Truncate(Float value) {
    if (std::isnan(value)) return 0;
    // The limits as floating numbers: max() rounds up to 2^(bits-1), so compare with >=.
    constexpr auto upper = static_cast<Float>(std::numeric_limits<Int>::max());
    constexpr auto lower = static_cast<Float>(std::numeric_limits<Int>::min());
    if (value >= upper) return std::numeric_limits<Int>::max();
    if (value <= lower) return std::numeric_limits<Int>::min();
    return static_cast<Int>(value);
}

// Floating numbers beyond float's range become infinities instead of undefined values.
inline float NarrowToFloat(double value) {
    constexpr double largest = std::numeric_limits<float>::max();
    if (value > largest) return std::numeric_limits<float>::infinity();
    if (value < -largest) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

template <class Plain, MaskedOperand T>
Plain ToPlain(T value) {
    if constexpr (std::same_as<Plain, mpz_class>) {
        return mpz_class(static_cast<long>(value));
    } else {
        return static_cast<Plain>(value);
    }
}

}  // namespace MaskedMath

}  // namespace ZazeZode::Common
